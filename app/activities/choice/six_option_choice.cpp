#include "app/activities/choice/six_option_choice.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace lumora {

void SixOptionChoice::Describe(engine::Fields& f) {
  ParentSet::Describe(f);
  DescribeOptions(f);
  f.Field("bgOption", bgOption).Field("bgCorrect", bgCorrect).Field("optionPos", optionPos);
  sets.Describe(f, range.count);
}

engine::Routine SixOptionChoice::ShowActivity(int index) {
  StartRoutine(TransitionFade());
  BeginDisplay();
  ParentSet::Shuffle(optionPos);
  if (!HasActivity(index) || optionPos.size() < kOptions) co_return;
  const std::string instruction = At(index).instruction;
  if (instructionText) instructionText->text = instruction;
  engine::SpritePtr sprite;
  co_await Load(bgOption, sprite);
  if (sprite) SetSpriteList(optionBgs, sprite);
  for (int k = 0; k < kOptions; ++k) {
    co_await ShowOption(index, k, optionPos[static_cast<std::size_t>(k)], true);
  }
  co_await FinishDisplay(bgCorrect, instruction);
}

engine::Routine SixOptionChoice::ActivityWin() {
  co_await Celebrate();
  SetFadingListState(optionBgs, 0);
  for (int k = 0; k < kOptions; ++k) {
    engine::GameObject* picture = options[static_cast<std::size_t>(k)];
    if (HasCurrent() && OptionRight(currentActivity, k)) {
      StartRoutine(AnswerFocus(picture));
    } else {
      SetFadingState(picture, 0);
    }
  }
  co_await engine::Seconds(1.5);
  NextActivity();
}

// A flagged picture stays a moment longer, then fades like the others.
engine::Routine SixOptionChoice::AnswerFocus(engine::GameObject* answer) {
  co_await engine::Seconds(1);
  SetFadingState(answer, 0);
}

}  // namespace lumora
