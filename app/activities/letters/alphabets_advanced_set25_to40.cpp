#include "app/activities/letters/alphabets_advanced_set25_to40.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace lumora {

void AlphabetTapActivity::Describe(engine::Fields& f) {
  for (std::size_t k = 0; k < kAlphabetTapLetters; ++k) {
    const std::string n = "option" + std::to_string(k + 1);
    f.Field(n, option[k]).Field(n + "Ans", optionAns[k]);
  }
  f.Field("instruction", instruction).Field("answerChar", answerChar);
}

AlphabetsAdvancedSet25To40::AlphabetsAdvancedSet25To40()
    : MultiAnswerRecords(kSceneName, kLetters, &correct, corrects.data()) {
  range.outOfRange = OutOfRangeSet::kFirst;
  firstListNumber = 25;  // the lists are numbered after the level's sets 25 to 40
}

void AlphabetsAdvancedSet25To40::Describe(engine::Fields& f) {
  ParentSet::Describe(f);
  DescribeOptions(f);
  f.Field("optionPos", optionPos);
  DescribeSets(f);
}

std::string AlphabetsAdvancedSet25To40::InstructionOf(int index) const {
  return At(index).instruction + " " + At(index).answerChar;
}

engine::Routine AlphabetsAdvancedSet25To40::ShowActivity(int index) {
  StartRoutine(TransitionFade());
  BeginDisplay();
  ParentSet::Shuffle(optionPos);
  if (!HasActivity(index) || optionPos.size() < kLetters) co_return;
  // Named: the awaited routines keep references to their arguments.
  const std::string spoken = InstructionOf(index);
  const std::string box = kBox;
  const std::string found = kFoundBox;
  if (instructionText) instructionText->text = spoken;
  // Every show gives the boxes the plain picture again, so no found box stays from before.
  engine::SpritePtr plain;
  co_await Load(box, plain);
  if (plain) {
    SetSpriteList(optionBgs, plain);
    SetFadingListState(optionBgs, 1);
  }
  for (int k = 0; k < kLetters; ++k) {
    co_await ShowOption(index, k, optionPos[static_cast<std::size_t>(k)], false);
  }
  lastInstruction.clear();  // the letter is said at every show, even when it repeats
  co_await FinishDisplay(found, spoken);
}

engine::Routine AlphabetsAdvancedSet25To40::ActivityWin() {
  StopSpeech();
  PlayActivityWinAudio();
  ShowConfetti({0, 0, 1});
  ActivityDoneAudio(currentActivity);
  co_await engine::Seconds(0.25);
  SetFadingListState(OptionObjects(), 0);
  co_await engine::Seconds(0.25);
  NextActivity();
}

// A wrong letter shakes, then its box.
void AlphabetsAdvancedSet25To40::ShowWrong(int k) {
  ShakeThis(optionBgs[static_cast<std::size_t>(k)]);
}

}  // namespace lumora
