/*
 * Lays a word out as a row of letter tiles and collects taps until each tile with the wanted
 * letter is found. ShowActivity resets the flags and tiles, opens answers, then loads the tiles
 * one by one. Local taps from Update and replayed taps from the public handlers meet in Answer,
 * which passes them to tiles_. Update watches for the win in either case, and ActivityWin says the
 * word and moves on.
 */
#include "app/activities/letters/alphabets_intermediate_set1_to32.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace lumora {

void LetterSetActivity::Describe(engine::Fields& f) {
  for (std::size_t k = 0; k < kLetterSetTiles; ++k) {
    const std::string n = "question" + std::to_string(k + 1);
    // For k = 0 the keys are question1 and question1Ans.
    f.Field(n, question[k]).Field(n + "Ans", questionAns[k]);
  }
  f.Field("instruction", instruction)
      .Field("answerChar", answerChar)
      .Field("completed", completed)
      .Field("bg", bg)
      .Field("bgCorrect", bgCorrect);
}

AlphabetsIntermediateSet1To32::AlphabetsIntermediateSet1To32()
    : RecordActivity(kSceneName),
      tiles_(*this, round, "Question", kTiles, &correct, correctN.data()) {
  // Any other set ID plays the first list.
  range.outOfRange = OutOfRangeSet::kFirst;
  round.wrongDuringWin = true;  // wrong taps sound and are announced during the win too
  // correctN is static, so the reset needs no instance; correct belongs to the instance and is not
  // touched here.
  RegisterFlagReset(correctN.data(), [] { correctN.fill(false); });
}

void AlphabetsIntermediateSet1To32::Describe(engine::Fields& f) {
  ParentSet::Describe(f);
  for (std::size_t k = 0; k < kTiles; ++k) {
    const std::string n = "question" + std::to_string(k + 1);
    f.Field(n, allQuestions[k]).Field(n + "Bg", allQuestionsBg[k]);
  }
  DescribeSets(f);
}

std::vector<engine::GameObject*> AlphabetsIntermediateSet1To32::Everything() const {
  std::vector<engine::GameObject*> all;
  for (std::size_t k = 0; k < kTiles; ++k) {
    all.push_back(allQuestionsBg[k]);
    all.push_back(allQuestions[k]);
  }
  return all;
}

void AlphabetsIntermediateSet1To32::Start() {
  tiles_.Clear();
  StartScene(Everything(), {});
}

std::string AlphabetsIntermediateSet1To32::InstructionOf(int index) const {
  return At(index).instruction + " " + At(index).answerChar;
}

// Tiles are hidden as well as moved, so those the next word does not use stay out of sight.
void AlphabetsIntermediateSet1To32::RecenterAllPositions() {
  for (auto* tile : allQuestions) {
    tile->transform().SetPosition({0, 0, 0});
    SetColliderState(tile, true);
    tile->SetActive(false);
  }
  for (auto* bg : allQuestionsBg) {
    bg->transform().SetPosition({0, 0, 0});
    bg->SetActive(false);
  }
}

engine::Routine AlphabetsIntermediateSet1To32::ShowActivity(int index) {
  StartRoutine(TransitionFade());
  round.BeginShow();
  co_await engine::Seconds(0.5);
  if (!HasActivity(index)) co_return;
  // A copy, so the record stays unchanged across the loads below.
  const Activity a = At(index);
  // Nothing of the word before counts: the flags are cleared before any collider goes on, and
  // answers are taken from the moment the tiles can be hit.
  tiles_.Clear();
  RecenterAllPositions();
  round.OpenAnswers();
  // The letter to find stands on the screen with the instruction, as it is spoken.
  if (instructionText) instructionText->text = InstructionOf(index);
  // The row starts further left for longer words. For "apple", 5 characters give -5 * 0.75 - 1 =
  // -4.75, and the tiles stand at -4.75, -3, -1.25, 0.5 and 2.25.
  questionStartPos = {-static_cast<float>(a.completed.size()) * 0.75f - 1, 0, 0};
  engine::SpritePtr sprite;
  co_await Load(a.bg, sprite);
  if (sprite) bgQuestion = sprite;
  co_await Load(a.bgCorrect, sprite);
  if (sprite) bgQuestionCorrect = sprite;
  for (std::size_t k = 0; k < kTiles; ++k) {
    // Done before the gap test, so a gap whose answer is false counts as done and does not hold up
    // the win.
    if (!a.questionAns[k]) tiles_.Preset(static_cast<int>(k));
    if (a.question[k].empty()) {
      // A gap moves the next tile on by 3 and leaves its own tile inactive.
      questionStartPos = questionStartPos + spaceIncrement;
      continue;
    }
    engine::GameObject* tile = allQuestions[k];
    engine::GameObject* bg = allQuestionsBg[k];
    tile->SetActive(true);
    tile->transform().SetPosition(questionStartPos);
    questionStartPos = questionStartPos + posIncrement;
    bg->SetActive(true);
    bg->transform().SetPosition(tile->transform().position());
    SetSprite(bg, bgQuestion);
    SetFadingState(bg, 1);
    // Each picture is awaited in turn, so the first tiles can already be tapped while later ones
    // load.
    co_await LoadPicture(tile, a.question[k]);
  }
  StopLoadingPlaying();
  InitFinished();
  const std::string spoken = InstructionOf(index);
  SpeakerPlay(spoken);  // every time, even when it repeats
  lastInstruction = spoken;
  co_await engine::Seconds(0.25);
  HideConfetti();
}

void AlphabetsIntermediateSet1To32::Update() {
  if (!_gameManager) return;
  if (InputOpen()) {
    if (engine::GameObject* hit = TappedObject()) {
      const int k = tiles_.TileOf(hit->name());
      if (k >= 0 && HasCurrent()) {
        Answer(ActivityRound::Origin::kLocal, k,
               At(currentActivity).questionAns[static_cast<std::size_t>(k)]);
      }
    }
    // Outside the hit test, so a word completed by a replayed tap also starts its win here.
    if (tiles_.WinBegins()) StartRoutine(ActivityWin());
  }
  FinishFrame();
}

void AlphabetsIntermediateSet1To32::Replayed(int k, bool right) {
  // Whether the tap was right comes from the handler called, not from the record. Without a
  // current activity the tap is dropped.
  if (HasCurrent()) Answer(ActivityRound::Origin::kReplay, k, right);
}

void AlphabetsIntermediateSet1To32::Answer(ActivityRound::Origin origin, int k, bool right) {
  const auto i = static_cast<std::size_t>(k);
  tiles_.Answer(origin, k, right, allQuestions[i], allQuestionsBg[i], bgQuestionCorrect);
}

engine::Routine AlphabetsIntermediateSet1To32::ActivityWin() {
  if (HasCurrent()) SpeakerPlay(At(currentActivity).completed);
  co_await engine::Seconds(0.75);
  ShowConfetti({0, -2, 1});
  SetFadingListState(Everything(), 0);
  co_await engine::Seconds(0.25);
  NextActivity();
}

}  // namespace lumora
