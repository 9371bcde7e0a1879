#include "app/activities/choice/single_answer_choice.h"

#include "app/activities/choice/option_names.h"
#include "app/motion/moving_go.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace lumora {

SingleAnswerChoice::SingleAnswerChoice(std::string sceneName, bool* correct, Layout layout)
    : ActivityBase(std::move(sceneName)), correct_(correct), layout_(layout) {
  RegisterFlagReset(correct_, [correct] { *correct = false; });
}

SingleAnswerChoice::SingleAnswerChoice(std::string sceneName, bool* correct)
    : SingleAnswerChoice(std::move(sceneName), correct, Layout{}) {}

void SingleAnswerChoice::Describe(engine::Fields& f) {
  ParentSet::Describe(f);
  if (layout_.question) f.Field("question", question);
  const std::array<engine::GameObject**, kMaxOptions> bgs{&option1Bg, &option2Bg, &option3Bg,
                                                          &option4Bg};
  const std::array<engine::GameObject**, kMaxOptions> pictures{&option1, &option2, &option3,
                                                               &option4};
  for (int k = 0; k < layout_.options; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const std::string name = "option" + std::to_string(k + 1);
    if (layout_.backgrounds) f.Field(name + "Bg", *bgs[i]);
    f.Field(name, *pictures[i]);
  }
  if (layout_.backgrounds) f.Field("bgOption", bgOption).Field("bgCorrect", bgCorrect);
  f.Field("optionPos", optionPos);
  DescribeSets(f);
}

void SingleAnswerChoice::Start() { StartScene(Scaled(), {&optionPos}); }

void SingleAnswerChoice::Update() {
  if (!_gameManager) return;
  if (engine::GameObject* hit = TappedObject()) {
    const int index = OptionIndex(hit->name(), layout_.options);
    if (index >= 0 && HasCurrent()) {
      Answer(ActivityRound::Origin::kLocal, index, OptionRight(currentActivity, index));
    }
  }
  if (logsMissingMirror && !_webSocketsManager) engine::Log::Debug("no mirroring component");
  FinishFrame();
}

engine::Routine SingleAnswerChoice::ShowActivity(int index) {
  StartRoutine(TransitionFade());
  round.BeginShow();
  *correct_ = true;
  ParentSet::Shuffle(optionPos);
  if (!HasActivity(index) || static_cast<int>(optionPos.size()) < layout_.options) co_return;
  const std::string instruction = InstructionOf(index);
  if (instructionText) instructionText->text = instruction;
  engine::SpritePtr sprite;
  if (layout_.backgrounds) {
    co_await Load(bgOption, sprite);
    if (sprite) SetSpriteList(Backgrounds(), sprite);
  }
  if (layout_.question) co_await LoadPicture(question, QuestionKey(index));
  if (layout_.baseScale) {
    for (engine::GameObject* picture : Pictures()) {
      picture->transform().SetLocalScale(*layout_.baseScale);
    }
  }
  for (int i = 0; i < layout_.options; ++i) {
    const engine::Vec3 at = optionPos[static_cast<std::size_t>(i)];
    engine::GameObject* picture = Picture(i);
    picture->transform().SetPosition(at);
    if (layout_.backgrounds) {
      Background(i)->transform().SetPosition(at);
      SetFadingState(Background(i), 1);
    }
    if (layout_.baseScale) {
      const float s = OptionScale(index, i);
      picture->transform().SetLocalScale(picture->transform().localScale() * engine::Vec3{s, s, s});
    }
    co_await LoadPicture(picture, OptionKey(index, i));
  }
  const bool onBackground = layout_.rightShows == RightShows::kCorrectBackground;
  const std::string rightKey = onBackground ? bgCorrect : FinalKey(index);
  co_await Load(rightKey, sprite);
  if (sprite) finalPicture = sprite;
  StopLoadingPlaying();
  InitFinished();
  SpeakNew(instruction);
  SetColliderListState(Pictures(), true);
  co_await engine::Seconds(0.25);
  HideConfetti();
  *correct_ = false;
  round.OpenAnswers();
}

void SingleAnswerChoice::ReplayAnswer(int k, bool right) {
  if (k < layout_.options) Answer(ActivityRound::Origin::kReplay, k, right);
}

void SingleAnswerChoice::Answer(ActivityRound::Origin origin, int index, bool right) {
  round.Answer(origin, right, Picture(index), OptionAction(index, right), [&] {
    if (right) {
      Win(index);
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
  const bool onBackground = layout_.rightShows == RightShows::kCorrectBackground;
  SetSprite(onBackground ? Background(index) : Picture(index), finalPicture);
  StartRoutine(ActivityWin());
}

engine::Routine SingleAnswerChoice::ActivityWin() {
  co_await Celebrate();
  std::vector<engine::GameObject*> ground = Backgrounds();
  if (layout_.question) ground.insert(ground.begin(), question);
  SetFadingListState(ground, 0);
  for (int i = 0; i < layout_.options; ++i) {
    if (HasCurrent() && OptionRight(currentActivity, i)) {
      StartRoutine(AnswerFocus(Picture(i)));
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

engine::GameObject* SingleAnswerChoice::Picture(int index) const {
  const std::array<engine::GameObject*, kMaxOptions> all{option1, option2, option3, option4};
  return all[static_cast<std::size_t>(index)];
}

engine::GameObject* SingleAnswerChoice::Background(int index) const {
  const std::array<engine::GameObject*, kMaxOptions> all{option1Bg, option2Bg, option3Bg,
                                                         option4Bg};
  return all[static_cast<std::size_t>(index)];
}

std::vector<engine::GameObject*> SingleAnswerChoice::Pictures() const {
  std::vector<engine::GameObject*> all;
  for (int i = 0; i < layout_.options; ++i) all.push_back(Picture(i));
  return all;
}

std::vector<engine::GameObject*> SingleAnswerChoice::Backgrounds() const {
  std::vector<engine::GameObject*> all;
  if (!layout_.backgrounds) return all;
  for (int i = 0; i < layout_.options; ++i) all.push_back(Background(i));
  return all;
}

std::vector<engine::GameObject*> SingleAnswerChoice::Scaled() const {
  std::vector<engine::GameObject*> all;
  if (layout_.question) all.push_back(question);
  for (int i = 0; i < layout_.options; ++i) {
    if (layout_.backgrounds) all.push_back(Background(i));
    all.push_back(Picture(i));
  }
  return all;
}

}  // namespace lumora
