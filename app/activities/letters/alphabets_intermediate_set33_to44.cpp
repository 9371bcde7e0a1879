#include "app/activities/letters/alphabets_intermediate_set33_to44.h"

#include "app/activities/common/activity_host.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/main/engine.h"
#include "engine/ui/text.h"
#include "engine/world2d/sprite_renderer.h"

namespace lumora {

namespace {
constexpr const char* kQuestion = "Question";
}  // namespace

void LetterStagesActivity::Describe(engine::Fields& f) {
  f.Field("question", question).Field("optionImage", optionImage);
  for (std::size_t k = 0; k < kLetterStagesBubbles; ++k) {
    f.Field("option" + std::to_string(k + 1) + "Alphabet", optionAlphabet[k]);
  }
  f.Field("finals", finals)
      .Field("answerAlphabet", answerAlphabet)
      .Field("instruction", instruction)
      .Field("completed", completed);
}

AlphabetsIntermediateSet33To44::AlphabetsIntermediateSet33To44() : RecordActivity(kSceneName) {
  // Any other set ID plays the first list.
  range.outOfRange = OutOfRangeSet::kFirst;
  RegisterFlagReset(&correct, [] { correct = objectClicked = false; });
  // A bubble goes onto the picture; let go anywhere else it goes home, at its own depth. A
  // wrong bubble on the picture shakes it and sounds, one on anything else only sounds. The
  // name picked stays after a drop, so a tap on the picture then does nothing, while one
  // before any pick-up sounds wrong.
  auto& s = drag.settings;
  s.excluded = {kQuestion};
  s.targets = {kQuestion};
  s.dropTest = [this](const std::string& held, engine::GameObject* piece, engine::GameObject& hit) {
    return piece && held.find("Option") != std::string::npos && hit.name() == kQuestion &&
           CarriesAnswer(*piece);
  };
  s.wrongTarget = DragGesture::Feedback::kShakeThenSound;
  s.otherObject = DragGesture::Feedback::kSound;
  s.nothingHeld = DragGesture::NothingHeld::kSoundOffTarget;
  s.keepNameAfterDrop = true;
  s.returnsToItsDepth = true;
  drag.hooks.rightDrop = [this](engine::GameObject* piece, engine::GameObject&) {
    RightDrop(*piece);
  };
}

void AlphabetsIntermediateSet33To44::Describe(engine::Fields& f) {
  ParentSet::Describe(f);
  f.Field("alphabetsPronunciationLabel", alphabetsPronunciationLabel).Field("question", question);
  for (std::size_t k = 0; k < kBubbles; ++k) {
    f.Field("option" + std::to_string(k + 1), options[k]);
  }
  DescribeSets(f);
}

std::vector<engine::GameObject*> AlphabetsIntermediateSet33To44::Pickables() const {
  std::vector<engine::GameObject*> all{question};
  all.insert(all.end(), options.begin(), options.end());
  return all;
}

std::vector<engine::GameObject*> AlphabetsIntermediateSet33To44::Letters() const {
  std::vector<engine::GameObject*> all;
  for (auto* bubble : options) {
    if (auto* letter = bubble->Child(0)) all.push_back(letter);
  }
  return all;
}

void AlphabetsIntermediateSet33To44::Start() {
  finals.clear();
  if (!StartScene(Pickables(), {})) return;
  StopLoadingPlaying();  // the loading display stays, without its frames, until the first show
  audioSource = gameObject().Get<engine::AudioSource>();
  StartRoutine(alphabetsPronunciation.Load(engine().service<engine::AssetCatalogue>(),
                                           alphabetsPronunciationLabel, _gameManager->Alphabets()));
}

void AlphabetsIntermediateSet33To44::PlayAlphabetAudio(const std::string& alphabet) {
  alphabetsPronunciation.Play(audioSource, alphabet);
}

int AlphabetsIntermediateSet33To44::RightBubbles() const {
  if (!HasCurrent()) return 0;
  const Activity& a = At(currentActivity);
  int n = 0;
  for (const auto& key : a.optionAlphabet) {
    n +=
        !key.empty() && !a.answerAlphabet.empty() && key.find(a.answerAlphabet) != std::string::npos
            ? 1
            : 0;
  }
  return n;
}

engine::Routine AlphabetsIntermediateSet33To44::ShowActivity(int index) {
  StartRoutine(TransitionFade());
  round.BeginShow();
  correct = true;  // no drag while the activity loads
  objectClicked = false;
  drag.Reset();
  optionObjectName.clear();
  SetColliderListState(Pickables(), false);
  if (!HasActivity(index)) co_return;
  const Activity a = At(index);
  question->SetActive(true);
  for (auto* bubble : options) bubble->SetActive(true);
  if (instructionText) instructionText->text = a.instruction;
  co_await LoadPicture(question, a.question);
  engine::SpritePtr sprite;
  co_await Load(a.optionImage, sprite);
  if (sprite) optionImage = sprite;
  for (std::size_t k = 0; k < kBubbles; ++k) {
    engine::GameObject* bubble = options[k];
    if (a.optionAlphabet[k].empty()) {
      bubble->SetActive(false);
      continue;
    }
    co_await Load(a.optionAlphabet[k], sprite);
    if (!sprite) continue;  // the bubble keeps what it showed, and stays
    SetSprite(bubble, optionImage);
    SetFadingState(bubble, 1);
    if (auto* letter = bubble->Child(0)) {
      SetSprite(letter, sprite);
      SetFadingState(letter, 1);
    }
  }
  finals.clear();
  for (const auto& key : a.finals) {
    co_await Load(key, sprite);
    if (sprite) finals.push_back(sprite);
  }
  isLoadingPlaying = false;
  InitFinished();
  SpeakNew(a.instruction);
  SetColliderListState(Pickables(), true);
  answerCount = 0;
  co_await engine::Seconds(0.25);
  HideConfetti();
  correct = false;
  round.OpenAnswers();
}

void AlphabetsIntermediateSet33To44::Update() {
  if (!_gameManager) return;
  if (InputOpen() && !correct && HasCurrent()) {
    drag.Step();
    objectClicked = drag.held() != nullptr;
    optionObjectName = drag.heldName();
  }
  FinishFrame();
}

bool AlphabetsIntermediateSet33To44::CarriesAnswer(const engine::GameObject& bubble) const {
  const auto* letter = bubble.Child(0);
  const auto* r = letter ? letter->Get<engine::SpriteRenderer>() : nullptr;
  const std::string& answer = At(currentActivity).answerAlphabet;
  return r && r->sprite && !answer.empty() && r->sprite->key.find(answer) != std::string::npos;
}

void AlphabetsIntermediateSet33To44::RightDrop(engine::GameObject& bubble) {
  PlayAlphabetAudio(At(currentActivity).answerAlphabet);
  ++answerCount;
  bubble.SetActive(false);
  bubble.transform().SetPosition(
      drag.pickedUpAt());  // its collider stays off until the next activity
  if (answerCount <= static_cast<int>(finals.size())) {
    SetSprite(question, finals[static_cast<std::size_t>(answerCount - 1)]);
  }
  // Won at the last stage, or once every right bubble is placed, whichever comes first: a
  // stage that failed to load, or one too many, never locks the activity.
  if (answerCount == static_cast<int>(finals.size()) || answerCount >= RightBubbles()) {
    correct = true;
    SetColliderListState(Pickables(), false);
    round.BeginWin();
    StartRoutine(ActivityWin());
  }
}

engine::Routine AlphabetsIntermediateSet33To44::ActivityWin() {
  StopSpeech();
  const engine::Vec3 at = question->transform().position();
  ShowConfetti({at.x, at.y, 1});
  co_await engine::Seconds(0.5);
  ActivityDoneAudio(currentActivity);
  co_await engine::Seconds(0.25);
  SetFadingListState(Pickables(), 0);
  SetFadingListState(Letters(), 0);
  co_await engine::Seconds(1);
  NextActivity();
}

}  // namespace lumora
