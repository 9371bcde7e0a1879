#include "app/activities/letters/alphabets_basic_set1_to52.h"

#include <algorithm>

#include "app/activities/common/activity_host.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/main/engine.h"
#include "engine/ui/text.h"
#include "engine/world2d/sprite_renderer.h"
#include "engine/world2d/world_pointer.h"

namespace lumora {

namespace {
constexpr const char* kQuestion = "Act3Question";
constexpr const char* kAnswerBubble = "Act3AnswerBg";
const engine::Vec3 kConfettiAt{0, -2, 1};
// Each bubble's letter stands just in front of it.
const engine::Vec3 kLetterOnBubble{0, 0, -0.1f};
}  // namespace

void AlphabetBasicActivity::Describe(engine::Fields& f) {
  f.Field("act1answer", act1answer)
      .Field("act1bg", act1bg)
      .Field("act1bgFinal", act1bgFinal)
      .Field("act1col", act1col)
      .Field("act2answer", act2answer)
      .Field("act2option", act2option)
      .Field("act2bg", act2bg)
      .Field("act2bgFinal", act2bgFinal)
      .Field("act2col", act2col)
      .Field("act3question", act3question)
      .Field("act3optionImage", act3optionImage)
      .Field("act3answer", act3answer)
      .Field("act3option1", act3option1)
      .Field("act3option2", act3option2)
      .Field("act3option3", act3option3)
      .Field("act3final", act3final)
      .Field("act4answer", act4answer)
      .Field("act4option1", act4option1)
      .Field("act4option2", act4option2)
      .Field("act4bg", act4bg)
      .Field("act4bgFinal", act4bgFinal)
      .Field("act4col", act4col);
  for (int k = 0; k < kAlphabetBasicTiles; ++k) {
    const std::string n = std::to_string(k + 1);
    f.Field("act5question" + n, act5question[static_cast<std::size_t>(k)])
        .Field("act5ques" + n + "Ans", act5quesAns[static_cast<std::size_t>(k)]);
  }
  f.Field("act5offset", act5offset)
      .Field("act5bg", act5bg)
      .Field("act5bgFinal", act5bgFinal)
      .Field("instruction", instruction)
      .Field("answerChar", answerChar)
      .Field("completed", completed);
}

AlphabetsBasicSet1To52::AlphabetsBasicSet1To52()
    : RecordActivity(kSceneName),
      tiles_(*this, round, "Act5Question", kTiles, &correct5, correct5p.data()) {
  // Any other set ID plays the first list.
  range.outOfRange = OutOfRangeSet::kFirst;
  round.sendsTexts = false;  // the scene is not mirrored
  RegisterFlagReset(&correct1, [] { ClearFlags(); });
}

void AlphabetsBasicSet1To52::Describe(engine::Fields& f) {
  ParentSet::Describe(f);
  f.Field("alphabetsPronunciationLabel", alphabetsPronunciationLabel)
      .Field("optionColors", optionColors);
  for (int k = 0; k < 5; ++k) {
    f.Field("act" + std::to_string(k + 1) + "section", sections[static_cast<std::size_t>(k)]);
  }
  f.Field("act1answerBg", act1answerBg)
      .Field("act1answer", act1answer)
      .Field("act2answerBg", act2answerBg)
      .Field("act2answer", act2answer)
      .Field("act2optionBg", act2optionBg)
      .Field("act2option", act2option)
      .Field("act2optionPos", act2optionPos)
      .Field("act3question", act3question)
      .Field("act3answerBg", act3bubbles[0])
      .Field("act3answer", act3letters[0]);
  for (int k = 1; k < 4; ++k) {
    const std::string n = "act3option" + std::to_string(k);
    f.Field(n + "Bg", act3bubbles[static_cast<std::size_t>(k)])
        .Field(n, act3letters[static_cast<std::size_t>(k)]);
  }
  f.Field("act3optionPos", act3optionPos)
      .Field("act4answerBg", act4answerBg)
      .Field("act4answer", act4answer)
      .Field("act4option1Bg", act4option1Bg)
      .Field("act4option1", act4option1)
      .Field("act4option2Bg", act4option2Bg)
      .Field("act4option2", act4option2)
      .Field("act4optionPos", act4optionPos);
  for (int k = 0; k < kTiles; ++k) {
    const std::string n = "act5question" + std::to_string(k + 1);
    f.Field(n + "Bg", act5questionBg[static_cast<std::size_t>(k)])
        .Field(n, act5question[static_cast<std::size_t>(k)]);
  }
  f.Field("act5optionPos", act5optionPos);
  DescribeSets(f);
}

void AlphabetsBasicSet1To52::ClearFlags() {
  correct1 = correct2 = correct4 = correct5 = false;
  correct5p.fill(false);
}

std::vector<engine::GameObject*> AlphabetsBasicSet1To52::ScaledObjects() const {
  std::vector<engine::GameObject*> all{act1answerBg, act1answer, act2answerBg, act2answer,
                                       act2optionBg, act2option, act3question};
  for (std::size_t k = 0; k < 4; ++k) {
    all.push_back(act3bubbles[k]);
    all.push_back(act3letters[k]);
  }
  for (auto* go :
       {act4answerBg, act4answer, act4option1Bg, act4option1, act4option2Bg, act4option2}) {
    all.push_back(go);
  }
  for (std::size_t k = 0; k < kTiles; ++k) {
    all.push_back(act5questionBg[k]);
    all.push_back(act5question[k]);
  }
  return all;
}

void AlphabetsBasicSet1To52::Start() {
  ClearFlags();  // nothing of an earlier run counts, mechanic 5's tiles included
  if (!StartScene(ScaledObjects(),
                  {&act2optionPos, &act3optionPos, &act4optionPos, &act5optionPos})) {
    return;
  }
  audioSource = gameObject().Get<engine::AudioSource>();
  StartRoutine(alphabetsPronunciation.Load(engine().service<engine::AssetCatalogue>(),
                                           alphabetsPronunciationLabel, _gameManager->Alphabets()));
}

std::string AlphabetsBasicSet1To52::InstructionOf(int index) const {
  const Activity& a = At(index);
  return index == 2 ? a.instruction : a.instruction + " " + a.answerChar;
}

void AlphabetsBasicSet1To52::PlayAlphabetAudio(const std::string& alphabet) {
  alphabetsPronunciation.Play(audioSource, alphabet);
}

// --- Show.

engine::Routine AlphabetsBasicSet1To52::ShowRow(std::vector<engine::GameObject*> letters,
                                                std::vector<engine::GameObject*> backgrounds,
                                                const std::vector<engine::Vec3>& places,
                                                std::vector<std::string> keys, int colour) {
  for (std::size_t k = 0; k < letters.size(); ++k) {
    // Each letter goes to its place, with the tile it stands on, just before it shows.
    letters[k]->transform().SetPosition(places[k]);
    if (backgrounds[k]) backgrounds[k]->transform().SetPosition(places[k]);
    co_await ShowLetter(letters[k], keys[k], colour);
  }
}

engine::Routine AlphabetsBasicSet1To52::ShowLetter(engine::GameObject* go, const std::string& key,
                                                   int colour) {
  engine::SpritePtr sprite;
  co_await Load(key, sprite);
  if (!sprite) co_return;  // the object keeps what it showed
  SetSprite(go, sprite);
  if (colour >= 0 && colour < static_cast<int>(optionColors.size())) {
    if (auto* r = go->Get<engine::SpriteRenderer>()) {
      const engine::Color tint = optionColors[static_cast<std::size_t>(colour)];
      r->color = {tint.r, tint.g, tint.b, r->color.a};
    }
  }
  SetFadingState(go, 1);
}

std::vector<engine::GameObject*> AlphabetsBasicSet1To52::Pickables(int section) const {
  switch (section) {
    case 1:
      return {act1answer};
    case 2:
      return {act2answer, act2option};
    case 3:
      return {act3question, act3bubbles[0], act3bubbles[1], act3bubbles[2], act3bubbles[3]};
    case 4:
      return {act4answer, act4option1, act4option2};
    case 5:
      return {act5question.begin(), act5question.end()};
    default:
      return {};
  }
}

int AlphabetsBasicSet1To52::ActiveSection() const {
  for (int k = 0; k < 5; ++k) {
    const auto* s = sections[static_cast<std::size_t>(k)];
    if (s && s->activeSelf()) return k + 1;
  }
  return 0;
}

engine::Routine AlphabetsBasicSet1To52::ShowActivity(int index) {
  StartRoutine(TransitionFade());
  round.BeginShow();
  // Nothing given before this display counts, and nothing can be hit until it is laid out.
  ClearFlags();
  PutBack();
  for (int s = 1; s <= 5; ++s) SetColliderListState(Pickables(s), false);
  if (!HasActivity(index) || index > 4) co_return;
  const Activity a = At(index);
  const int section = index + 1;
  if (instructionText) instructionText->text = InstructionOf(index);
  for (int k = 0; k < 5; ++k) {
    if (auto* s = sections[static_cast<std::size_t>(k)]) s->SetActive(k + 1 == section);
  }
  switch (section) {
    case 1:
      co_await ShowLetter(act1answer, a.act1answer, a.act1col);
      break;
    case 2: {
      ParentSet::Shuffle(act2optionPos);
      if (act2optionPos.size() < 2) co_return;
      std::vector<engine::GameObject*> row(2), tiles(2);
      std::vector<std::string> keys(2);
      row[0] = act2answer, row[1] = act2option;
      tiles[0] = act2answerBg, tiles[1] = act2optionBg;
      keys[0] = a.act2answer, keys[1] = a.act2option;
      co_await ShowRow(row, tiles, act2optionPos, keys, a.act2col);
      break;
    }
    case 3: {
      ParentSet::Shuffle(act3optionPos);
      if (act3optionPos.size() < 4) co_return;
      co_await LoadPicture(act3question, a.act3question);
      // The bubbles go to their places whether or not their picture loads; each letter
      // stands on its bubble.
      for (std::size_t k = 0; k < 4; ++k) {
        act3bubbles[k]->transform().SetPosition(act3optionPos[k]);
        act3letters[k]->transform().SetPosition(act3optionPos[k] + kLetterOnBubble);
      }
      engine::SpritePtr bubble;
      co_await Load(a.act3optionImage, bubble);
      if (bubble) {
        for (auto* b : act3bubbles) {
          SetSprite(b, bubble);
          SetFadingState(b, 1);
        }
      }
      const std::array<const std::string*, 4> letters{&a.act3answer, &a.act3option1, &a.act3option2,
                                                      &a.act3option3};
      for (std::size_t k = 0; k < 4; ++k) co_await ShowLetter(act3letters[k], *letters[k], -1);
      engine::SpritePtr final;
      co_await Load(a.act3final, final);
      if (final) act3bgFinal = final;
      break;
    }
    case 4: {
      ParentSet::Shuffle(act4optionPos);
      if (act4optionPos.size() < 3) co_return;
      std::vector<engine::GameObject*> row(3), tiles(3);
      std::vector<std::string> keys(3);
      row[0] = act4answer, row[1] = act4option1, row[2] = act4option2;
      tiles[0] = act4answerBg, tiles[1] = act4option1Bg, tiles[2] = act4option2Bg;
      keys[0] = a.act4answer, keys[1] = a.act4option1, keys[2] = a.act4option2;
      co_await ShowRow(row, tiles, act4optionPos, keys, a.act4col);
      break;
    }
    case 5: {
      ParentSet::Shuffle(act5optionPos);
      if (act5optionPos.size() < static_cast<std::size_t>(kTiles)) co_return;
      // Every tile background goes to its place with its letter, even when its picture
      // fails to load.
      for (std::size_t k = 0; k < kTiles; ++k) {
        act5questionBg[k]->transform().SetPosition(act5optionPos[k]);
      }
      engine::SpritePtr tile;
      co_await Load(a.act5bg, tile);
      if (tile) {
        for (auto* bg : act5questionBg) {
          SetSprite(bg, tile);
          SetFadingState(bg, 1);
        }
      }
      for (std::size_t k = 0; k < kTiles; ++k) {
        if (!a.act5quesAns[k]) tiles_.Preset(static_cast<int>(k));  // needs no tap
        act5question[k]->transform().SetPosition(act5optionPos[k] + a.act5offset);
        co_await ShowLetter(act5question[k], a.act5question[k], -1);
      }
      engine::SpritePtr found;
      co_await Load(a.act5bgFinal, found);
      if (found) act5bgFinal = found;
      break;
    }
    default:
      break;
  }
  StopLoadingPlaying();
  InitFinished();
  SetColliderListState(Pickables(section), true);
  if (section == 3) act3bubbles[0]->SetActive(true);
  round.OpenAnswers();
  const std::string spoken = InstructionOf(index);
  SpeakerPlay(spoken);
  lastInstruction = spoken;
  co_await engine::Seconds(0.25);
  HideConfetti();
}

// --- Input.

void AlphabetsBasicSet1To52::Update() {
  if (!_gameManager) return;
  if (InputOpen() && HasCurrent()) {
    switch (currentActivity) {
      case 0:
      case 1:
      case 3:
        TapLetter(StepOf(currentActivity));
        break;
      case 2:
        DragBubble();
        break;
      case 4:
        FindTiles();
        break;
      default:
        break;
    }
  }
  FinishFrame();
}

AlphabetsBasicSet1To52::TapStep AlphabetsBasicSet1To52::StepOf(int activity) {
  switch (activity) {
    case 0:
      return {{act1answer}, "Act1Answer", &correct1, false};
    case 1:
      return {{act2answer, act2option}, "Act2Answer", &correct2, true};
    default:
      return {{act4answer, act4option1, act4option2}, "Act4Answer", &correct4, true};
  }
}

void AlphabetsBasicSet1To52::TapLetter(const TapStep& step) {
  engine::GameObject* hit = TappedObject();
  if (!hit || *step.answered) return;
  const bool right = hit->name() == step.rightName;
  if (!right && !step.wrongTapsAnswer) return;
  round.Answer(ActivityRound::Origin::kLocal, right, hit, {}, [&] {
    if (right) {
      *step.answered = true;
      SetColliderListState(step.letters, false);
      BeginWin();
    } else {
      PlayWrongAudio();
      ShakeThis(hit);
    }
  });
}

void AlphabetsBasicSet1To52::FindTiles() {
  if (engine::GameObject* hit = TappedObject(); hit && !correct5) {
    const int k = tiles_.TileOf(hit->name());
    if (k >= 0) {
      const auto i = static_cast<std::size_t>(k);
      tiles_.Answer(ActivityRound::Origin::kLocal, k, At(currentActivity).act5quesAns[i],
                    act5question[i], act5questionBg[i], act5bgFinal);
    }
  }
  if (tiles_.WinBegins()) StartRoutine(ActivityWin());
}

// The bubbles' drag: pick-up with the pointer's offset, follow with the collider off so that
// the release finds what lies beneath, and the release judged by the name picked up.
void AlphabetsBasicSet1To52::DragBubble() {
  auto& pointer = engine().service<engine::WorldPointer>();
  const auto at = pointer.worldPosition();
  if (engine::GameObject* hit = TappedObject(); hit && at && hit->name() != kQuestion) {
    engine::GameObject* letter = nullptr;
    for (std::size_t k = 0; k < 4; ++k) {
      if (act3bubbles[k] == hit) letter = act3letters[k];
    }
    optionObjectName = hit->name();
    objectClicked = true;
    held_.PickUp(*hit, *at, letter);
  }
  if (pointer.held() && objectClicked && at) held_.Follow(*at);
  if (pointer.released()) Release(pointer.OverIn(gameObject().scene()));
}

void AlphabetsBasicSet1To52::Release(engine::GameObject* hit) {
  if (hit) {
    const bool right = optionObjectName == kAnswerBubble && hit->name() == kQuestion;
    const bool taken = round.Answer(ActivityRound::Origin::kLocal, right, hit, {}, [&] {
      if (right) {
        SetColliderState(act3question, false);
        SetColliderState(act3bubbles[0], false);
        act3bubbles[0]->SetActive(false);
        SetSprite(act3question, act3bgFinal);
        BeginWin();
      } else {
        PlayWrongAudio();
        ShakeThis(act3question);
      }
    });
    if (taken && right) {
      // Placed: nothing is held any more and nothing goes back.
      held_.LetGo();
      objectClicked = false;
      optionObjectName.clear();
      return;
    }
  }
  PutBack();
}

void AlphabetsBasicSet1To52::PutBack() {
  held_.PutBack();
  objectClicked = false;
  optionObjectName.clear();  // a release with nothing held is never a right drop
}

// --- Win.

void AlphabetsBasicSet1To52::BeginWin() {
  round.BeginWin();
  StartRoutine(ActivityWin());
}

engine::Routine AlphabetsBasicSet1To52::ActivityWin() {
  StopSpeech();
  ClearFlags();
  co_await engine::Seconds(0.25);
  PlayActivityWinAudio();
  ShowConfetti(kConfettiAt);
  const int section = ActiveSection();
  if (section == 0) {
    co_await engine::Seconds(0.25);
    NextActivity();
    co_return;
  }
  if (section == 3) {
    ActivityDoneAudio(2);
  } else if (section == 5) {
    ActivityDoneAudio(4);
  } else if (auto* r = act1answer->Get<engine::SpriteRenderer>(); r && r->sprite) {
    // The set's letter, as the first activity shows it.
    PlayAlphabetAudio(r->sprite->key.substr(0, 1));
  }
  co_await engine::Seconds(1.5);
  switch (section) {
    case 1:
      SetFadingState(act1answer, 1);
      break;
    case 2:
      SetFadingListState({act2answer, act2option}, 0);
      break;
    case 3:
      for (std::size_t k = 0; k < 4; ++k) {
        SetFadingState(act3letters[k], 0);
        SetFadingState(act3bubbles[k], 0);
      }
      break;
    case 4:
      SetFadingListState({act4answer, act4option1, act4option2}, 0);
      break;
    default:
      for (std::size_t k = 0; k < kTiles; ++k) {
        SetFadingState(act5question[k], 0);
        SetFadingState(act5questionBg[k], 0);
      }
      break;
  }
  co_await engine::Seconds(0.25);
  NextActivity();
}

}  // namespace lumora
