/*
 * Runs a memory game on a single card number: even cards are questions, odd ones answers, and half
 * the number is the pair. A tap goes from Update through Turn and the round to TurnUp, which
 * compares the card with lastFlipped and either marks the pair or sends both cards back.
 * ShowActivity deals the cards and clears the pair flags before it opens the answers. Once all
 * flags are set, Update starts ActivityWin, which leads to the next activity. The flags belong to
 * the caller, not to this object.
 */
#include "app/activities/memory/memory_card_game.h"

#include <algorithm>
#include <utility>

#include "engine/assets/asset_catalogue.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/main/engine.h"
#include "engine/ui/text.h"

namespace lumora {

namespace {
constexpr engine::Vec3 kConfettiAt{0, 0, 0};
// A quarter turn about y leaves a flat card no visible width, so a face can be loaded and faded in
// without being seen.
constexpr engine::Vec3 kEdgeOn{0, 90, 0};
constexpr engine::Vec3 kFacing{0, 0, 0};
}  // namespace

MemoryCardGame::MemoryCardGame(std::string sceneName, int pairs, bool* pairFlags)
    : ActivityBase(std::move(sceneName)),
      pairs_(std::clamp(pairs, 1, kMaxPairs)),
      pairFlags_(pairFlags) {
  // Each list needs its full size before Describe binds the elements by index. Clips go by card
  // number, so three pairs need six.
  const auto n = static_cast<std::size_t>(pairs_);
  for (auto* list : {&questions, &questionFronts, &questionBacks, &answers, &answerFronts,
                     &answerBacks}) {
    list->resize(n);
  }
  clips.resize(2 * n);
  // The reset captures the flag pointer and the count instead of this object, so the flags must
  // outlive the registration.
  RegisterFlagReset(pairFlags_, [pairFlags, n] { std::fill(pairFlags, pairFlags + n, false); });
}

void MemoryCardGame::Describe(engine::Fields& f) {
  ParentSet::Describe(f);
  for (const char* side : {"question", "answer"}) {
    const bool question = side[0] == 'q';
    for (int k = 0; k < pairs_; ++k) {
      const std::string name = side + std::to_string(k + 1);
      const auto i = static_cast<std::size_t>(k);
      f.Field(name, (question ? questions : answers)[i])
          .Field(name + "Front", (question ? questionFronts : answerFronts)[i])
          .Field(name + "Back", (question ? questionBacks : answerBacks)[i]);
    }
  }
  if (faces == Faces::kCommonFaceClips) f.Field("cardFront", cardFront);
  f.Field("cardBack", cardBack).Field("optionPos", optionPos);
  DescribeSets(f);
}

// Card 4 is the question of the third pair (4 / 2 = 2) and card 5 is its answer.
engine::GameObject* MemoryCardGame::Card(int card) const {
  const auto k = static_cast<std::size_t>(card / 2);
  return card % 2 == 0 ? questions[k] : answers[k];
}

engine::GameObject* MemoryCardGame::Face(int card) const {
  const auto k = static_cast<std::size_t>(card / 2);
  return card % 2 == 0 ? questionFronts[k] : answerFronts[k];
}

engine::GameObject* MemoryCardGame::BackOf(int card) const {
  const auto k = static_cast<std::size_t>(card / 2);
  return card % 2 == 0 ? questionBacks[k] : answerBacks[k];
}

// CardName(4) is "Question3" and CardName(5) is "Answer3". The game objects must bear these names,
// because taps and pair checks compare them.
std::string MemoryCardGame::CardName(int card) {
  return (card % 2 == 0 ? "Question" : "Answer") + std::to_string(card / 2 + 1);
}

int MemoryCardGame::CardIndex(const std::string& name) const {
  for (int c = 0; c < cardCount(); ++c) {
    if (name == CardName(c)) return c;
  }
  return -1;
}

bool MemoryCardGame::TakesLocalTaps() const {
  return faces != Faces::kCommonFaceClips || audioSource != nullptr;
}

// Update calls this before it looks up the card, so a tap on an object that is no card also
// silences the clip.
void MemoryCardGame::OnColliderHit(engine::GameObject*) {
  if (faces == Faces::kCommonFaceClips && audioSource) audioSource->Stop();
}

void MemoryCardGame::OnCardTurnedUp(int card) {
  if (faces != Faces::kCommonFaceClips || !audioSource) return;
  // The previous clip stops even if this card has none of its own.
  audioSource->Stop();
  if (const engine::AudioClipPtr& clip = clips[static_cast<std::size_t>(card)]) {
    audioSource->clip = clip;
    audioSource->Play();
  }
}

void MemoryCardGame::OnWinFound() {
  if (confettiAtWinFound) ShowConfetti(kConfettiAt);
}

void MemoryCardGame::ExtraWinStep() {
  if (faces == Faces::kCommonFaceClips && audioSource) audioSource->Stop();
}

void MemoryCardGame::Start() {
  audioSource = gameObject().Get<engine::AudioSource>();
  // Only the cards are scaled: their faces and backs follow them.
  std::vector<engine::GameObject*> scaled;
  std::vector<std::vector<engine::Vec3>*> places;
  // Left empty, both lists give StartScene nothing to scale. `places` here is the local list and
  // hides the member that ShowActivity tests.
  if (scalesForScreen) {
    scaled = Cards();
    places = {&optionPos};
  }
  if (!StartScene(scaled, places)) return;
  engine::Log::Debug("Download complete. Loading assets");
}

void MemoryCardGame::Update() {
  if (!_gameManager) return;
  if (InputOpen()) {
    if (!AllPairsFound() && TakesLocalTaps()) {
      if (engine::GameObject* hit = TappedObject()) {
        engine::Log::Debug(hit->name());
        OnColliderHit(hit);
        const int card = CardIndex(hit->name());
        if (card >= 0) Turn(ActivityRound::Origin::kLocal, card);
      }
    }
    // Tested outside the tap branch, so a pair completed by a turn of another origin can win too.
    // Clearing the flags makes the test false again, which keeps later frames from starting the
    // same win.
    if (AllPairsFound() && round.BeginWin()) {
      ClearPairs();
      engine::Log::Debug("Win");
      OnWinFound();
      StartRoutine(ActivityWin());
    }
  }
  FinishFrame();
}

void MemoryCardGame::Turn(ActivityRound::Origin origin, int card) {
  if (card < 0 || card >= cardCount()) return;
  engine::GameObject* go = Card(card);
  // card ^ 1 is the other card of the pair: 4 gives 5 and 5 gives 4. Worked out before the answer
  // is passed on, since TurnUp changes lastFlipped.
  const bool completesPair = lastFlipped && lastFlipped->name() == CardName(card ^ 1);
  round.Answer(origin, completesPair, go, CardName(card) + "Selected", [&] { TurnUp(card); });
}

void MemoryCardGame::TurnUp(int card) {
  const int k = card / 2;
  engine::GameObject* go = Card(card);
  engine::Log::Debug(std::to_string(k + 1) + " clicked");
  // The collider stays off while the card is up, so a tap cannot make it its own partner. A
  // mismatch turns it on again after the wait; a found pair stays off until the next show.
  SetColliderState(go, false);
  StartRoutine(ToFront(Face(card), BackOf(card)));
  OnCardTurnedUp(card);
  if (!lastFlipped) {
    lastFlipped = go;
    return;
  }
  // With Question2 up (card 2), turning card 3 looks for CardName(2), finds it and sets flag 1.
  if (lastFlipped->name() == CardName(card ^ 1)) {
    pairFlags_[k] = true;
    engine::Log::Debug("pair " + std::to_string(k + 1) + " found");
  } else {
    PlayWrongAudio();
    // Each routine receives its own card pointer, so lastFlipped can be cleared below and a new
    // turn begun during the wait.
    StartRoutine(FlipBackAfterWait(lastFlipped));
    StartRoutine(FlipBackAfterWait(go));
  }
  lastFlipped = nullptr;
}

engine::Routine MemoryCardGame::ShowActivity(int index) {
  StartRoutine(TransitionFade());
  round.BeginShow();
  // An unmatched card left from the last activity must not pair with the first one turned here.
  lastFlipped = nullptr;
  // Shuffled before the deal, because DealCard reads the places from this list.
  if (places == Places::kShuffled) ParentSet::Shuffle(optionPos);
  if (!dealtOnce_) engine::Log::Debug("Loading objects now");
  dealtOnce_ = true;
  if (!HasActivity(index)) co_return;  // no record: the loading display stays, Back leaves
  if (instructionText) instructionText->text = InstructionOf(index);
  for (int c = 0; c < cardCount(); ++c) co_await DealCard(index, c);
  engine::SpritePtr sprite;
  if (faces == Faces::kCommonFaceClips) {
    co_await Load(cardFront, sprite);
    if (sprite) {
      // Turned edge-on before the sprite and the fade, so the faces do not show during the deal.
      const auto fronts = Sides(true);
      SetRotationList(fronts, kEdgeOn);
      SetSpriteList(fronts, sprite);
      SetFadingListState(fronts, 1);
    }
  }
  co_await Load(cardBack, sprite);
  if (sprite) {
    const auto backs = Sides(false);
    SetRotationList(backs, kFacing);
    SetSpriteList(backs, sprite);
    SetFadingListState(backs, 1);
  }
  StopLoadingPlaying();
  InitFinished();
  if (HasCurrent()) SpeakNew(InstructionOf(currentActivity));
  // No pair of an earlier activity or scene counts, and a pair found from now on is kept.
  ClearPairs();
  // Cards become tappable only after every load has been awaited.
  SetColliderListState(Cards(), true);
  round.OpenAnswers();
  // Play is already open during this wait; it only delays hiding the confetti.
  co_await engine::Seconds(0.25);
  HideConfetti();
}

engine::Routine MemoryCardGame::DealCard(int index, int card) {
  const int place = PlaceOf(index, card);
  // A place outside the list leaves the card where it is, and its face or clip is still loaded.
  if (place >= 0 && place < static_cast<int>(optionPos.size()) && Card(card)) {
    Card(card)->transform().SetPosition(optionPos[static_cast<std::size_t>(place)]);
  }
  const std::string& key = CardKey(index, card);
  if (faces == Faces::kCommonFaceClips) {
    auto load = engine().service<engine::AssetCatalogue>().LoadAudio(key);
    co_await engine::Await(load);
    // A failed load leaves the slot's clip as it was.
    if (load->succeeded()) clips[static_cast<std::size_t>(card)] = load->value;
    co_return;
  }
  engine::SpritePtr sprite;
  co_await Load(key, sprite);
  if (!sprite) co_return;  // the face stays as it was
  SetRotation(Face(card), kEdgeOn);
  SetSprite(Face(card), sprite);
  SetFadingState(Face(card), 1);
}

engine::Routine MemoryCardGame::ActivityWin() {
  // Confetti shows here or in OnWinFound, depending on the flag, but not in both.
  if (!confettiAtWinFound) ShowConfetti(kConfettiAt);
  if (stopsSpeechAtWin) StopSpeech();
  PlayActivityWinAudio();
  if (winWaits.afterChime > 0) co_await engine::Seconds(winWaits.afterChime);
  ExtraWinStep();
  // The praise needs the index of the activity just won, so it comes before NextActivity.
  ActivityDoneAudio(currentActivity);
  co_await engine::Seconds(winWaits.afterPraise);
  SetFadingListState(FadeOrder(), 0);
  co_await engine::Seconds(winWaits.afterFade);
  NextActivity();
  if (HasCurrent()) engine::Log::Debug(std::to_string(currentActivity));
}

engine::Routine MemoryCardGame::FlipBackAfterWait(engine::GameObject* card) {
  co_await ParentSet::FlipBackAfterWait(card);  // 0.5 s, then the collider is on again
  FlipBack(card);
}

void MemoryCardGame::FlipBack(engine::GameObject* card) {
  // A null card or a name that is no card's is ignored.
  const int c = card ? CardIndex(card->name()) : -1;
  if (c >= 0) StartRoutine(ToBack(Face(c), BackOf(c)));
}

bool MemoryCardGame::AllPairsFound() const {
  // An empty range would count as all found; the constructor keeps at least one pair.
  return std::all_of(pairFlags_, pairFlags_ + pairs_, [](bool found) { return found; });
}

void MemoryCardGame::ClearPairs() { std::fill(pairFlags_, pairFlags_ + pairs_, false); }

// Questions come first, then answers, so positions here are not card numbers: with three pairs,
// card 1 is at position 3.
std::vector<engine::GameObject*> MemoryCardGame::Cards() const {
  std::vector<engine::GameObject*> all(questions);
  all.insert(all.end(), answers.begin(), answers.end());
  return all;
}

std::vector<engine::GameObject*> MemoryCardGame::Sides(bool fronts) const {
  std::vector<engine::GameObject*> all(fronts ? questionFronts : questionBacks);
  const auto& more = fronts ? answerFronts : answerBacks;
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

// Two pairs give question1Front, question1Back, question2Front, question2Back, then the answers
// likewise.
std::vector<engine::GameObject*> MemoryCardGame::FadeOrder() const {
  std::vector<engine::GameObject*> all;
  for (int k = 0; k < pairs_; ++k) {
    all.push_back(questionFronts[static_cast<std::size_t>(k)]);
    all.push_back(questionBacks[static_cast<std::size_t>(k)]);
  }
  for (int k = 0; k < pairs_; ++k) {
    all.push_back(answerFronts[static_cast<std::size_t>(k)]);
    all.push_back(answerBacks[static_cast<std::size_t>(k)]);
  }
  return all;
}

}  // namespace lumora
