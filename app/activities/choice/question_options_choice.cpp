/*
 * Supplies the display and win steps for a question picture with four options. ShowActivity resets
 * the round, loads the pictures one after another and opens the options; ActivityWin celebrates,
 * fades everything out and moves on through NextActivity.
 */
#include "app/activities/choice/question_options_choice.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace lumora {

void QuestionOptionsChoice::Describe(engine::Fields& f) {
  ParentSet::Describe(f);
  f.Field("question", question);
  DescribeOptions(f);
  f.Field("optionPos", optionPos).Field("finalBgSprite", finalBgSprite);
  DescribeSets(f);
}

// The question picture keeps its scene size; only the options are scaled.
engine::Routine QuestionOptionsChoice::ShowActivity(int index) {
  StartRoutine(TransitionFade());
  BeginDisplay();
  if (stopsSpeechOnShow_) StopSpeech();
  ParentSet::Shuffle(optionPos);
  // Returning here leaves the option colliders off, as BeginDisplay set them.
  if (!HasActivity(index) || optionPos.size() < kOptions) co_return;
  // A copy in the coroutine frame, which lasts across the waits below.
  const Activity activity = At(index);
  if (instructionText) instructionText->text = activity.instruction;
  for (engine::GameObject* bg : optionBgs) {
    // Takes off any found picture left from the activity before.
    SetSprite(bg, nullptr);
    SetFadingState(bg, 1);
  }
  co_await LoadPicture(question, activity.question);
  for (int k = 0; k < kOptions; ++k) {
    co_await ShowOption(index, k, optionPos[static_cast<std::size_t>(k)], false);
  }
  co_await FinishDisplay(finalBgSprite, activity.instruction);
}

engine::Routine QuestionOptionsChoice::ActivityWin() {
  // The flag is inverted so that speech stops either at the display or at the win.
  co_await Celebrate(/*stopSpeech=*/!stopsSpeechOnShow_);
  std::vector<engine::GameObject*> shown{question};
  for (engine::GameObject* go : OptionObjects()) shown.push_back(go);
  SetFadingListState(shown, 0);
  co_await engine::Seconds(0.25);
  NextActivity();
}

}  // namespace lumora
