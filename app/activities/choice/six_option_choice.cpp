/*
 * Shows six pictures of which several may be right, and marks a found one with a tile behind it or
 * with its own final picture, as hasBackgrounds() says. ShowActivity loads bgCorrect or fills
 * optionFinals ahead of time, because ShowFound sets the sprite without loading. ActivityWin then
 * fades the scene and asks for the next activity.
 */
#include "app/activities/choice/six_option_choice.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace lumora {

void SixOptionChoice::Describe(engine::Fields& f) {
  ParentSet::Describe(f);
  DescribeOptions(f);
  if (hasBackgrounds()) f.Field("bgOption", bgOption).Field("bgCorrect", bgCorrect);
  f.Field("optionPos", optionPos);
  DescribeSets(f);
}

engine::Routine SixOptionChoice::ShowActivity(int index) {
  StartRoutine(TransitionFade());
  BeginDisplay();
  ParentSet::Shuffle(optionPos);
  // With fewer than six places the display ends here, after BeginDisplay but without loading a
  // picture or reaching FinishDisplay.
  if (!HasActivity(index) || optionPos.size() < kOptions) co_return;
  const std::string instruction = InstructionOf(index);
  if (instructionText) instructionText->text = instruction;
  engine::SpritePtr sprite;
  if (hasBackgrounds()) {
    co_await Load(bgOption, sprite);
    if (sprite) SetSpriteList(optionBgs, sprite);
  }
  for (int k = 0; k < kOptions; ++k) {
    co_await ShowOption(index, k, optionPos[static_cast<std::size_t>(k)], true);
    // A final key of "" loads nothing: the option keeps the final picture it had.
    const std::string& finalKey = OptionFinalKey(index, k);
    // On tiles a found picture is shown by bgCorrect, so its own final picture is not loaded.
    if (hasBackgrounds() || finalKey.empty()) continue;
    co_await Load(finalKey, sprite);
    if (sprite) optionFinals[static_cast<std::size_t>(k)] = sprite;
  }
  // A named string: a temporary in the await would not outlive the display's suspensions.
  const std::string foundKey = hasBackgrounds() ? bgCorrect : std::string();
  co_await FinishDisplay(foundKey, instruction);
}

void SixOptionChoice::ShowFound(int k) {
  if (hasBackgrounds()) {
    MultiAnswerChoice::ShowFound(k);
  } else {
    const auto i = static_cast<std::size_t>(k);
    SetSprite(options[i], optionFinals[i]);
  }
}

engine::Routine SixOptionChoice::ActivityWin() {
  co_await Celebrate();
  if (hasBackgrounds()) SetFadingListState(optionBgs, 0);
  for (int k = 0; k < kOptions; ++k) {
    engine::GameObject* picture = options[static_cast<std::size_t>(k)];
    if (HasCurrent() && OptionRight(currentActivity, k)) {
      // Not awaited: the flagged pictures start to fade together after 1 s, which leaves 0.5 s of
      // the wait below.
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
