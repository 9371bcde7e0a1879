#include "app/activities/choice/yes_no_choice.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace lumora {

YesNoChoice::YesNoChoice(std::string sceneName, bool* correct)
    : RecordActivity(std::move(sceneName)), correct_(correct) {
  RegisterFlagReset(correct_, [correct] { *correct = false; });
}

void YesNoChoice::Describe(engine::Fields& f) {
  ParentSet::Describe(f);
  f.Field("question", question).Field("yes", yes).Field("no", no);
  DescribeSets(f);
  f.Field("questionText", questionText).Field("questionBoard", questionBoard);
}

void YesNoChoice::Start() { StartScene({question, yes, no}, {}); }

void YesNoChoice::Update() {
  if (!_gameManager) return;
  engine::GameObject* hit = TappedObject();
  if (hit && HasCurrent()) {
    const Activity& activity = At(currentActivity);
    if (hit == yes) Answer(ActivityRound::Origin::kLocal, yes, activity.yes);
    if (hit == no) Answer(ActivityRound::Origin::kLocal, no, activity.no);
  }
  FinishFrame();
}

engine::Routine YesNoChoice::ShowActivity(int index) {
  StartRoutine(TransitionFade());
  round.BeginShow();
  *correct_ = true;
  if (!HasActivity(index)) co_return;
  const Activity activity = At(index);
  if (instructionText) instructionText->text = activity.instruction;
  if (questionText) {
    questionText->text = activity.instruction;
    questionText->gameObject().SetActive(true);
  }
  SetFadingState(questionBoard, 1);
  co_await LoadPicture(question, activity.question);
  SetFadingListState({yes, no}, 1);
  StopLoadingPlaying();
  InitFinished();
  SpeakNew(activity.instruction);
  SetColliderListState({yes, no}, true);
  co_await engine::Seconds(0.25);
  HideConfetti();
  *correct_ = false;
  round.OpenAnswers();
}

void YesNoChoice::Answer(ActivityRound::Origin origin, engine::GameObject* button, bool right) {
  const std::string action =
      std::string(button == yes ? "Yes" : "No") + (right ? "Correct" : "Wrong");
  round.Answer(origin, right, button, action, [&] {
    if (right) {
      round.BeginWin();
      *correct_ = true;
      SetColliderState(button, false);
      StartRoutine(ActivityWin());
    } else {
      ShakeThis(button);
      PlayWrongAudio();
    }
  });
}

engine::Routine YesNoChoice::ActivityWin() {
  co_await Celebrate();
  if (questionText) questionText->gameObject().SetActive(false);
  SetFadingListState({question, questionBoard, yes, no}, 0);
  co_await engine::Seconds(1.5);
  NextActivity();
}

}  // namespace lumora
