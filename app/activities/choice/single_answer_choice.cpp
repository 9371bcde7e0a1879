#include "app/activities/choice/single_answer_choice.h"

#include "app/activities/choice/option_names.h"
#include "app/motion/moving_go.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace lumora {

SingleAnswerChoice::SingleAnswerChoice(std::string sceneName, bool* correct)
    : ActivityBase(std::move(sceneName)), correct_(correct) {
  RegisterFlagReset(correct_, [correct] { *correct = false; });
}

void SingleAnswerChoice::Describe(engine::Fields& f) {
  ParentSet::Describe(f);
  f.Field("question", question)
      .Field("option1Bg", option1Bg)
      .Field("option1", option1)
      .Field("option2Bg", option2Bg)
      .Field("option2", option2)
      .Field("option3Bg", option3Bg)
      .Field("option3", option3)
      .Field("bgOption", bgOption)
      .Field("bgCorrect", bgCorrect)
      .Field("optionPos", optionPos)
      .Field("questionText", questionText)
      .Field("rightStaysInView", rightStaysInView)
      .Field("replaySoundsFirst", replaySoundsFirst);
  sets.Describe(f, range.count);
}

void SingleAnswerChoice::Start() {
  std::vector<engine::GameObject*> scaled{option1Bg, option1,   option2Bg,
                                          option2,   option3Bg, option3};
  if (question) scaled.insert(scaled.begin(), question);
  StartScene(scaled, {&optionPos});
}

void SingleAnswerChoice::Update() {
  if (!_gameManager) return;
  if (engine::GameObject* hit = TappedObject()) {
    const int index = OptionIndex(hit->name(), 3);
    if (index >= 0 && HasCurrent()) {
      const Activity& activity = _activities[static_cast<std::size_t>(currentActivity)];
      Answer(ActivityRound::Origin::kLocal, index, activity.Answer(index));
    }
  }
  if (logsMissingMirror && !_webSocketsManager) engine::Log::Debug("no mirroring component");
  FinishFrame();
}

std::string SingleAnswerChoice::InstructionOf(int index) const {
  return _activities[static_cast<std::size_t>(index)].instruction;
}

engine::Routine SingleAnswerChoice::ShowActivity(int index) {
  StartRoutine(TransitionFade());
  round.BeginShow();
  *correct_ = true;
  ParentSet::Shuffle(optionPos);
  if (!HasActivity(index) || optionPos.size() < 3) co_return;
  const Activity activity = _activities[static_cast<std::size_t>(index)];
  if (instructionText) instructionText->text = activity.instruction;
  if (questionText) questionText->text = activity.instruction;
  ShowQuestionText(true);
  if (question) {
    SetFadingState(question, 1);
    co_await LoadPicture(question, activity.question);
  }
  engine::SpritePtr sprite;
  if (bgOption.empty()) {
    SetSpriteList(Backgrounds(), nullptr);
  } else {
    co_await Load(bgOption, sprite);
    if (sprite) SetSpriteList(Backgrounds(), sprite);
  }
  for (int i = 0; i < 3; ++i) {
    Picture(i)->transform().SetPosition(optionPos[static_cast<std::size_t>(i)]);
    Background(i)->transform().SetPosition(optionPos[static_cast<std::size_t>(i)]);
    SetFadingState(Background(i), 1);
    co_await LoadPicture(Picture(i), activity.Option(i));
  }
  co_await Load(bgCorrect, sprite);
  if (sprite) finalBg = sprite;
  StopLoadingPlaying();
  InitFinished();
  SpeakNew(activity.instruction);
  SetColliderListState(Pictures(), true);
  co_await engine::Seconds(0.25);
  HideConfetti();
  *correct_ = false;
  round.OpenAnswers();
}

void SingleAnswerChoice::Answer(ActivityRound::Origin origin, int index, bool right) {
  round.Answer(origin, right, Picture(index), OptionAction(index, right), [&] {
    if (right) {
      Win(index);
    } else if (origin == ActivityRound::Origin::kReplay && replaySoundsFirst) {
      PlayWrongAudio();
      ShakeThis(Picture(index));
    } else {
      ShakeThis(Picture(index));
      PlayWrongAudio();
    }
  });
}

void SingleAnswerChoice::Win(int index) {
  round.BeginWin();
  *correct_ = true;
  SetColliderListState(Pictures(), false);
  SetSprite(Background(index), finalBg);
  StartRoutine(ActivityWin());
}

engine::Routine SingleAnswerChoice::ActivityWin() {
  co_await Celebrate();
  SetFadingListState(Backgrounds(), 0);
  if (question) SetFadingState(question, 0);
  ShowQuestionText(false);
  for (int i = 0; i < 3; ++i) {
    if (HasCurrent() && _activities[static_cast<std::size_t>(currentActivity)].Answer(i)) {
      // The right answer stays in view with the question, or glides to its focus.
      if (!rightStaysInView) {
        StartRoutine(AnswerFocus(Picture(i)));
      } else if (question) {
        SetFadingState(question, 1);
      }
    } else {
      SetFadingState(Picture(i), 0);
    }
  }
  co_await engine::Seconds(1.5);
  NextActivity();
}

engine::Routine SingleAnswerChoice::AnswerFocus(engine::GameObject* picture) {
  if (auto* m = picture->Get<MovingGO>()) m->MoveIn(1);
  co_await engine::Seconds(1);
  SetFadingState(picture, 0);
}

void SingleAnswerChoice::ShowQuestionText(bool on) {
  if (questionText) questionText->gameObject().SetActive(on);
}

engine::GameObject* SingleAnswerChoice::Picture(int index) const {
  return index == 0 ? option1 : index == 1 ? option2 : option3;
}

engine::GameObject* SingleAnswerChoice::Background(int index) const {
  return index == 0 ? option1Bg : index == 1 ? option2Bg : option3Bg;
}

}  // namespace lumora
