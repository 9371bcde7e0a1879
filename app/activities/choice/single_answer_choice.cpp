/*
 * Runs a picture question from display to next activity. ShowActivity shuffles the places, loads
 * the pictures and opens the round. Update turns a tapped object into an option index and
 * ReplayAnswer brings in a replayed one; both go through Answer, whose callback leads to Win or to
 * the shake and sound of a wrong answer. Win starts ActivityWin, which fades the scene and calls
 * NextActivity. The flag behind correct_ is true while a display is being built and again from the
 * win on.
 */
#include "app/activities/choice/single_answer_choice.h"

#include "app/activities/choice/option_names.h"
#include "app/motion/moving_go.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "engine/world2d/sprite_renderer.h"

namespace lumora {

// The reset keeps a copy of the pointer, so the bool must still exist whenever the reset runs.
SingleAnswerChoice::SingleAnswerChoice(std::string sceneName, bool* correct, Layout layout)
    : ActivityBase(std::move(sceneName)), correct_(correct), layout_(layout) {
  RegisterFlagReset(correct_, [correct] { *correct = false; });
}

SingleAnswerChoice::SingleAnswerChoice(std::string sceneName, bool* correct)
    : SingleAnswerChoice(std::move(sceneName), correct, Layout{}) {}

void SingleAnswerChoice::Describe(engine::Fields& f) {
  ParentSet::Describe(f);
  if (layout_.questionBackground) f.Field("bgQuestion", bgQuestion).Field("questionBg", questionBg);
  if (layout_.question) f.Field("question", question);
  // The arrays hold the addresses of the members, so that Field is handed the member itself. With
  // k = 2 the names are "option3Bg" and "option3"; options beyond layout_.options are not
  // described.
  const std::array<engine::GameObject**, kMaxOptions> bgs{&option1Bg, &option2Bg, &option3Bg,
                                                          &option4Bg, &option5Bg};
  const std::array<engine::GameObject**, kMaxOptions> pictures{&option1, &option2, &option3,
                                                               &option4, &option5};
  for (int k = 0; k < layout_.options; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const std::string name = "option" + std::to_string(k + 1);
    if (layout_.backgrounds) f.Field(name + "Bg", *bgs[i]);
    f.Field(name, *pictures[i]);
  }
  if (layout_.backgrounds) f.Field("bgOption", bgOption).Field("bgCorrect", bgCorrect);
  f.Field("optionPos", optionPos);
  f.Field("questionText", questionText)
      .Field("rightStaysInView", rightStaysInView)
      .Field("replaySoundsFirst", replaySoundsFirst)
      .Field("praiseDelay", praiseDelay)
      .Field("confettiAt", confettiAt)
      .Field("focusStaysShown", focusStaysShown)
      .Field("focusMovesOut", focusMovesOut);
  DescribeSets(f);
}

void SingleAnswerChoice::Start() { StartScene(Scaled(), {&optionPos}); }

void SingleAnswerChoice::Update() {
  if (!_gameManager) return;
  if (engine::GameObject* hit = TappedObject()) {
    const int index = OptionIndex(hit->name(), layout_.options);
    // A negative index means that no option was hit. The flag is not tested here: whether the tap
    // counts is left to round.Answer.
    if (index >= 0 && HasCurrent()) {
      Answer(ActivityRound::Origin::kLocal, index, OptionRight(currentActivity, index));
    }
  }
  if (logsMissingMirror && !_webSocketsManager) engine::Log::Debug("no mirroring component");
  FinishFrame();
}

engine::Routine SingleAnswerChoice::ShowActivity(int index) {
  StartRoutine(TransitionFade());
  // Round and flag are set before the first co_await, so the activity already counts as closed
  // while its pictures load. The early return below leaves the flag true.
  round.BeginShow();
  *correct_ = true;
  ParentSet::Shuffle(optionPos);
  if (!HasActivity(index) || static_cast<int>(optionPos.size()) < layout_.options) co_return;
  const std::string instruction = InstructionOf(index);
  if (instructionText) instructionText->text = instruction;
  if (questionText) questionText->text = instruction;
  ShowQuestionText(true);
  engine::SpritePtr sprite;
  if (layout_.question && layout_.questionFirst) {
    if (layout_.questionBackground) co_await LoadPicture(questionBg, bgQuestion);
    co_await LoadPicture(question, QuestionKey(index));
  }
  // An empty key clears the backgrounds, while a load that yields no sprite leaves them the one
  // they had.
  if (layout_.backgrounds && bgOption.empty()) {
    SetSpriteList(Backgrounds(), nullptr);
  } else if (layout_.backgrounds) {
    co_await Load(bgOption, sprite);
    if (sprite) SetSpriteList(Backgrounds(), sprite);
  }
  if (layout_.question && !layout_.questionFirst) {
    if (layout_.questionBackground) co_await LoadPicture(questionBg, bgQuestion);
    co_await LoadPicture(question, QuestionKey(index));
  }
  // The scale is set back first because the factor below multiplies the current one. With a base
  // of 2 and a factor of 0.5 each display ends at 1; without the reset the second would end at
  // 0.5.
  if (layout_.baseScale) {
    for (engine::GameObject* picture : Pictures()) {
      picture->transform().SetLocalScale(*layout_.baseScale);
    }
  }
  for (int i = 0; i < layout_.options; ++i) {
    const engine::Vec3 at = optionPos[static_cast<std::size_t>(i)];
    engine::GameObject* picture = Picture(i);
    // A move left from the last win (a right option on its way out) would carry the option
    // off its new place.
    if (auto* m = picture->Get<MovingGO>()) m->Stop();
    // Marks a new placing, so that an AnswerFocus still running from the last win can see that the
    // option has been moved.
    ++placed_[static_cast<std::size_t>(i)];
    picture->transform().SetPosition(at);
    if (layout_.backgrounds) {
      Background(i)->transform().SetPosition(at);
      SetFadingState(Background(i), 1);
    }
    if (layout_.baseScale) {
      const float s = OptionScale(index, i);
      picture->transform().SetLocalScale(picture->transform().localScale() * engine::Vec3{s, s, s});
    }
    co_await LoadOption(index, i);
  }
  const bool onBackground = layout_.rightShows == RightShows::kCorrectBackground;
  const std::string rightKey = onBackground ? bgCorrect : FinalKey(index);
  co_await Load(rightKey, sprite);
  if (sprite) finalPicture = sprite;
  StopLoadingPlaying();
  InitFinished();
  SpeakNew(instruction);
  SetColliderListState(Pictures(), true);
  // The flag is cleared and the round opened after this wait, as the last steps, when pictures,
  // instruction and colliders are ready.
  co_await engine::Seconds(0.25);
  HideConfetti();
  *correct_ = false;
  round.OpenAnswers();
}

engine::Routine SingleAnswerChoice::LoadOption(int index, int k) {
  engine::SpritePtr sprite;
  co_await Load(OptionKey(index, k), sprite);
  if (!sprite) co_return;
  engine::GameObject* picture = Picture(k);
  SetSprite(picture, sprite);
  if (const std::optional<engine::Color> tint = OptionTint(index)) {
    if (auto* r = picture->Get<engine::SpriteRenderer>()) r->color = *tint;
  }
  SetFadingState(picture, 1);
}

void SingleAnswerChoice::ReplayAnswer(int k, bool right) {
  // Only the upper bound is tested, so k must be 0 or more. Unlike with a tap, right comes from
  // the caller and is not looked up in the record.
  if (k < layout_.options) Answer(ActivityRound::Origin::kReplay, k, right);
}

void SingleAnswerChoice::Answer(ActivityRound::Origin origin, int index, bool right) {
  // The callback captures by reference, so it must run before round.Answer returns.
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
  const bool onBackground = layout_.rightShows == RightShows::kCorrectBackground;
  SetSprite(onBackground ? Background(index) : Picture(index), finalPicture);
  StartRoutine(ActivityWin());
}

engine::Routine SingleAnswerChoice::ActivityWin() {
  co_await Celebrate(true, confettiAt, praiseDelay);
  std::vector<engine::GameObject*> ground = Backgrounds();
  if (layout_.question) ground.insert(ground.begin(), question);
  if (layout_.questionBackground) ground.insert(ground.begin(), questionBg);
  // This fades the question too; with rightStaysInView the loop below turns it back to 1 when it
  // meets a right option.
  SetFadingListState(ground, 0);
  ShowQuestionText(false);
  for (int i = 0; i < layout_.options; ++i) {
    if (HasCurrent() && OptionRight(currentActivity, i)) {
      // The right answer stays in view with the question, or glides to its focus.
      if (!rightStaysInView) {
        // Started, not awaited: several right options can glide side by side while the wait below
        // runs.
        StartRoutine(AnswerFocus(i));
      } else if (layout_.question) {
        SetFadingState(question, 1);
      }
    } else {
      SetFadingState(Picture(i), 0);
    }
  }
  co_await engine::Seconds(1.5);
  NextActivity();
}

// Notes the placing count first and compares it after the waits. These add up to 1.5 s, as long as
// ActivityWin waits before NextActivity, so a new display may already have moved the option: a
// count of 3 that has become 4 means that MoveOut is skipped.
engine::Routine SingleAnswerChoice::AnswerFocus(int k) {
  engine::GameObject* picture = Picture(k);
  const std::uint32_t placedAt = placed_[static_cast<std::size_t>(k)];
  auto* mover = picture->Get<MovingGO>();
  if (mover) mover->MoveIn(1);
  co_await engine::Seconds(1);
  if (!focusStaysShown) {
    SetFadingState(picture, 0);
    co_return;
  }
  SetFadingState(picture, 1);
  if (!focusMovesOut) co_return;
  co_await engine::Seconds(0.5);
  // Once the next display has placed the option, it stays on its new place.
  if (mover && placed_[static_cast<std::size_t>(k)] == placedAt) mover->MoveOut(0.25);
}

void SingleAnswerChoice::ShowQuestionText(bool on) {
  if (questionText) questionText->gameObject().SetActive(on);
}

engine::GameObject* SingleAnswerChoice::Picture(int index) const {
  const std::array<engine::GameObject*, kMaxOptions> all{option1, option2, option3, option4,
                                                         option5};
  return all[static_cast<std::size_t>(index)];
}

engine::GameObject* SingleAnswerChoice::Background(int index) const {
  const std::array<engine::GameObject*, kMaxOptions> all{option1Bg, option2Bg, option3Bg,
                                                         option4Bg, option5Bg};
  return all[static_cast<std::size_t>(index)];
}

std::vector<engine::GameObject*> SingleAnswerChoice::Pictures() const {
  std::vector<engine::GameObject*> all;
  for (int i = 0; i < layout_.options; ++i) all.push_back(Picture(i));
  return all;
}

std::vector<engine::GameObject*> SingleAnswerChoice::Backgrounds() const {
  std::vector<engine::GameObject*> all;
  // Without backgrounds the list is empty, so ActivityWin can build its fade list without testing
  // the layout for them.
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
