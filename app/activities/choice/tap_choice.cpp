/*
 * Runs one course of display, answer, win and next activity for tap questions that differ by their
 * Layout. ShowActivity has ShowPictures place and load the pictures, then opens the round itself
 * or hands over to OpenForAnswers. Taps from Update and replays from ReplayAnswer meet in Answer,
 * which goes on to Win or to the wrong-answer effects. ActivityWin is started by Win or, with
 * winAfterPanel, by Update once the instruction panel is closed. In that mode *correct_ stands for
 * a win whose celebration is still waiting; otherwise it is true while a display is built and from
 * the win on.
 */
#include "app/activities/choice/tap_choice.h"

#include "app/activities/choice/option_names.h"
#include "app/motion/moving_go.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "engine/world2d/sprite_renderer.h"

namespace lumora {

TapChoice::TapChoice(std::string sceneName, bool* correct, Layout layout)
    : ActivityBase(std::move(sceneName)), correct_(correct), layout_(layout) {}

// Hands the flag back so that a derived constructor can register the reset in the expression that
// passes the flag on, as SingleAnswerChoice does. The constructor above registers nothing itself.
// The lambda keeps the pointer, so the flag must exist whenever the reset runs.
bool* TapChoice::ClassWide(bool* flag) {
  RegisterFlagReset(flag, [flag] { *flag = false; });
  return flag;
}

void TapChoice::Describe(engine::Fields& f) {
  ParentSet::Describe(f);
  if (layout_.questionBackground) f.Field("bgQuestion", bgQuestion).Field("questionBg", questionBg);
  if (layout_.question) f.Field("question", question);
  for (int k = 0; k < layout_.options; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const std::string name = "option" + std::to_string(k + 1);
    if (layout_.backgrounds) f.Field(name + "Bg", backgrounds[i]);
    f.Field(name, pictures[i]);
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

void TapChoice::Start() { StartScene(Scaled(), {&optionPos}); }

void TapChoice::Update() {
  if (!_gameManager) return;
  // With flagGatesTaps a set flag means that TappedObject is not even called; otherwise the hit
  // goes on and round.Answer decides.
  engine::GameObject* hit = layout_.flagGatesTaps && *correct_ ? nullptr : TappedObject();
  if (hit && HasCurrent()) {
    const int k = TappedOption(*hit);
    // Here the object's name settles right or wrong, and k is -1 for an object outside the
    // pictures. The object itself is passed on for the shake, but a right one must be among the
    // pictures where Win uses k.
    if (layout_.names == Names::kAnswer) {
      Answer(ActivityRound::Origin::kLocal, k, hit, hit->name() == "Answer");
    } else if (k >= 0) {
      Answer(ActivityRound::Origin::kLocal, k, Picture(k), OptionRight(currentActivity, k));
    }
  }
  // The flag is cleared before the routine starts; left true, it would start another ActivityWin
  // on the next frame.
  if (layout_.winAfterPanel && *correct_ && !InstructionPanelOpen()) {
    *correct_ = false;
    StartRoutine(ActivityWin());
  }
  if (logsMissingMirror && !_webSocketsManager) engine::Log::Debug("no mirroring component");
  FinishFrame();
}

int TapChoice::TappedOption(const engine::GameObject& hit) const {
  // Numbered options are known by name, the others by identity: the hit must be the very object
  // that Picture returns.
  if (layout_.names == Names::kNumbered) return OptionIndex(hit.name(), layout_.options);
  for (int k = 0; k < layout_.options; ++k) {
    if (Picture(k) == &hit) return k;
  }
  return -1;
}

engine::Routine TapChoice::ShowActivity(int index) {
  StartRoutine(TransitionFade());
  // With winAfterPanel the flag must stay false through the display, since Update reads true as a
  // waiting win and would start ActivityWin.
  round.BeginShow();
  *correct_ = !layout_.winAfterPanel;
  if (layout_.placesOptions) ParentSet::Shuffle(optionPos);
  const bool placed =
      !layout_.placesOptions || static_cast<int>(optionPos.size()) >= layout_.options;
  if (!HasActivity(index) || !placed) co_return;
  const std::string instruction = InstructionOf(index);
  if (instructionText && WritesInstruction()) instructionText->text = instruction;
  if (questionText) questionText->text = instruction;
  ShowQuestionText(true);
  co_await ShowPictures(index);
  // This branch skips the collider, flag and round steps below, so opening the answers is up to
  // OpenForAnswers. The instruction it passes is that of currentActivity, not of index.
  if (layout_.answersInLastWait) {
    // Locals, not temporaries, in the awaited call (GCC 12 frees a conditional's temporary
    // twice).
    std::optional<std::string> current;
    if (HasCurrent()) current = InstructionOf(currentActivity);
    co_await OpenForAnswers(std::move(current), Pictures());
    co_return;
  }
  StopLoadingPlaying();
  InitFinished();
  SpeakNew(instruction);
  // Awaited in full before the colliders go on, so time spent in it also holds back the answers.
  // The version below ends at once.
  co_await AfterInstruction(index);
  SetColliderListState(Pictures(), true);
  co_await engine::Seconds(0.25);
  HideConfetti();
  *correct_ = false;
  round.OpenAnswers();
}

engine::Routine TapChoice::ShowPictures(int index) {
  if (layout_.questionBoard) SetFadingState(questionBoard, 1);
  engine::SpritePtr sprite;
  if (layout_.question && layout_.questionFirst) {
    if (layout_.questionBackground) co_await LoadPicture(questionBg, bgQuestion);
    co_await LoadPicture(question, QuestionKey(index));
  }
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
  if (layout_.baseScale) {
    for (engine::GameObject* picture : Pictures()) {
      picture->transform().SetLocalScale(*layout_.baseScale);
    }
  }
  for (int i = 0; i < layout_.options; ++i) {
    engine::GameObject* picture = Picture(i);
    if (layout_.placesOptions) {
      const engine::Vec3 at = optionPos[static_cast<std::size_t>(i)];
      // A move left from the last win (a right option on its way out) would carry the option
      // off its new place.
      if (auto* m = picture->Get<MovingGO>()) m->Stop();
      ++placed_[static_cast<std::size_t>(i)];
      picture->transform().SetPosition(at);
      if (layout_.backgrounds) {
        Background(i)->transform().SetPosition(at);
        SetFadingState(Background(i), 1);
      }
    }
    if (layout_.baseScale) {
      const float s = OptionScale(index, i);
      picture->transform().SetLocalScale(picture->transform().localScale() * engine::Vec3{s, s, s});
    }
    co_await LoadOption(index, i);
  }
  if (layout_.rightShows == RightShows::kNothing) co_return;
  const bool onBackground = layout_.rightShows == RightShows::kCorrectBackground;
  const std::string rightKey = onBackground ? bgCorrect : FinalKey(index);
  // Loaded during the display so that ShowRight can set it without a wait. If no sprite comes, the
  // earlier finalPicture stays.
  co_await Load(rightKey, sprite);
  if (sprite) finalPicture = sprite;
}

engine::Routine TapChoice::AfterInstruction(int) { co_return; }

engine::Routine TapChoice::LoadOption(int index, int k) {
  engine::GameObject* picture = Picture(k);
  if (!layout_.loadsOptions) {
    SetFadingState(picture, 1);
    co_return;
  }
  engine::SpritePtr sprite;
  co_await Load(OptionKey(index, k), sprite);
  // Without a sprite the routine ends before the fade, so the picture keeps its sprite, colour and
  // fading state.
  if (!sprite) co_return;
  SetSprite(picture, sprite);
  if (const std::optional<engine::Color> tint = OptionTint(index)) {
    if (auto* r = picture->Get<engine::SpriteRenderer>()) r->color = *tint;
  }
  SetFadingState(picture, 1);
}

void TapChoice::ReplayAnswer(int k, bool right) {
  if (k < layout_.options) Answer(ActivityRound::Origin::kReplay, k, Picture(k), right);
}

// Builds the action name that goes to round.Answer. For yes/no, k = 0 and right give "YesCorrect",
// k = 1 and wrong give "NoWrong". kAnswer has no action name of its own and leaves the switch for
// the empty result.
std::string TapChoice::ActionOf(int k, bool right) const {
  switch (layout_.names) {
    case Names::kNumbered:
      return OptionAction(k, right);
    case Names::kYesNo:
      return std::string(k == 0 ? "Yes" : "No") + (right ? "Correct" : "Wrong");
    case Names::kAnswer:
      break;
  }
  return {};
}

void TapChoice::Answer(ActivityRound::Origin origin, int k, engine::GameObject* object,
                       bool right) {
  round.Answer(origin, right, object, ActionOf(k, right), [&] {
    if (right) {
      Win(k);
      return;
    }
    if (layout_.wrong == Wrong::kSoundOnly) {
      PlayWrongAudio();
      return;
    }
    const bool replayed = origin == ActivityRound::Origin::kReplay;
    // kSoundThenShake sounds first for taps and replays alike; in the remaining case only a replay
    // with replaySoundsFirst does.
    if (layout_.wrong == Wrong::kSoundThenShake || (replayed && replaySoundsFirst)) {
      PlayWrongAudio();
      ShakeThis(object);
    } else {
      ShakeThis(object);
      PlayWrongAudio();
    }
  });
}

void TapChoice::Win(int k) {
  round.BeginWin();
  *correct_ = true;
  if (layout_.winClosesTappedOnly) {
    SetColliderState(Picture(k), false);
  } else {
    SetColliderListState(Pictures(), false);
  }
  ShowRight(k);
  // With winAfterPanel the flag set above serves as the signal: Update starts the routine when the
  // panel is closed.
  if (!layout_.winAfterPanel) StartRoutine(ActivityWin());
}

void TapChoice::ShowRight(int k) {
  switch (layout_.rightShows) {
    case RightShows::kCorrectBackground:
      SetSprite(Background(k), finalPicture);
      break;
    case RightShows::kFinalOnOption:
      SetSprite(Picture(k), finalPicture);
      break;
    case RightShows::kNothing:
      break;
  }
}

engine::Routine TapChoice::ActivityWin() {
  co_await Celebrate(true, confettiAt, praiseDelay);
  std::vector<engine::GameObject*> ground = Backgrounds();
  if (layout_.question) ground.insert(ground.begin(), question);
  if (layout_.questionBackground) ground.insert(ground.begin(), questionBg);
  if (layout_.questionBoard) ground.push_back(questionBoard);
  SetFadingListState(ground, 0);
  ShowQuestionText(false);
  for (int i = 0; i < layout_.options; ++i) {
    if (!layout_.rightFades && HasCurrent() && OptionRight(currentActivity, i)) {
      // The right answer stays in view with the question, or glides to its focus.
      if (!rightStaysInView) {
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

// Waits 1 s and then 0.5 s, as long as ActivityWin waits before NextActivity, so the next display
// may come first. If the count was 5 at the start and is 6 after the waits, the option has a new
// place and MoveOut would pull it away.
engine::Routine TapChoice::AnswerFocus(int k) {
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

bool TapChoice::InstructionPanelOpen() const {
  return instructionPanel && instructionPanel->activeSelf();
}

void TapChoice::ShowQuestionText(bool on) {
  if (questionText) questionText->gameObject().SetActive(on);
}

std::vector<engine::GameObject*> TapChoice::Pictures() const {
  // The iterator pair copies a range: three options give slots 0 to 2. layout_.options must not
  // exceed the size of pictures.
  return {pictures.begin(), pictures.begin() + layout_.options};
}

std::vector<engine::GameObject*> TapChoice::Backgrounds() const {
  if (!layout_.backgrounds) return {};
  return {backgrounds.begin(), backgrounds.begin() + layout_.options};
}

std::vector<engine::GameObject*> TapChoice::Scaled() const {
  // The question background and the question board are left out of this list, so Start does not
  // pass them to StartScene.
  std::vector<engine::GameObject*> all;
  if (layout_.question) all.push_back(question);
  for (int i = 0; i < layout_.options; ++i) {
    if (layout_.backgrounds) all.push_back(Background(i));
    all.push_back(Picture(i));
  }
  return all;
}

}  // namespace lumora
