/*
 * Drives slides by a countdown. ShowItem loads a slide, its clip sets the time through ClipLoaded,
 * and PlayActivity starts sound and timer together. At zero Update starts ActivityWin, which moves
 * to the next slide through ShowItem or closes the lesson after the last. The pause panel stops
 * both clip and timer, and its paging changes slides without starting them.
 */
#include "app/caregiver/lessons/timed_slides.h"

#include <algorithm>

#include "app/activities/common/activity_host.h"
#include "app/motion/fading_sprite.h"
#include "app/motion/moving_ui.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/main/engine.h"

namespace lumora {

void TimedSlides::Describe(engine::Fields& f) {
  LessonScene::Describe(f);
  f.Field("buttonPause", buttonPause)
      .Field("pausePanel", pausePanel)
      .Field("timeRemaining", timeRemaining)
      .Field("timerIsRunning", timerIsRunning);
}

void TimedSlides::Bind(engine::Methods& m) {
  LessonScene::Bind(m);
  m.Add("Pause", [this] { Pause(); });
  m.Add("Play", [this] { Play(); });
  m.Add("Previous", [this] { Previous(); });
  m.Add("Next", [this] { Next(); });
}

std::vector<engine::GameObject*> TimedSlides::SlidingButtons() const {
  return {buttonBack, buttonPause};
}

engine::Routine TimedSlides::ShowItem(int index) {
  if (!HasItem(index)) {
    // No slides: the cover fades, the loading display stays and Back leaves.
    StartRoutine(TransitionFade());
    co_return;
  }
  // Stays false unless LoadItem sets it, and then the slide is not started.
  bool current = false;
  co_await LoadItem(PictureOf(index), AudioOf(index), &current);
  if (!current || closing()) co_return;
  if (confetti && confetti->activeSelf()) confetti->SetActive(false);
  if (!isPauseVisible) PlayActivity();
}

void TimedSlides::ClipLoaded(const engine::AudioClipPtr& clip) { ResetTimer(clip); }

void TimedSlides::ResetTimer(const engine::AudioClipPtr& clip) {
  // A clip of 4 seconds gives 10, one of 23 seconds gives 23.
  timeRemaining = std::max(static_cast<float>(clip->length()), kMinimumSeconds);
}

void TimedSlides::PlayActivity() {
  if (!HasItem(currentActivity)) return;  // no slides: nothing plays and nothing ends
  if (audioSource) {
    // A held clip goes on from where it stopped; any other starts with Play.
    if (audioSource->paused()) {
      audioSource->UnPause();
    } else {
      audioSource->Play();
    }
  }
  timerIsRunning = true;
}

void TimedSlides::PauseActivity() {
  if (audioSource) audioSource->Pause();
  timerIsRunning = false;
}

void TimedSlides::Update() {
  if (timerIsRunning && Timed() && !closing()) {
    if (timeRemaining > 0) {
      timeRemaining -= static_cast<float>(engine().time().deltaTime);
    } else {
      timeRemaining = 0;
      // Stopped before the routine starts; otherwise each frame of its wait would start another
      // ActivityWin and slides would be skipped.
      timerIsRunning = false;
      StartRoutine(ActivityWin());
    }
  }
  FinishFrame();
}

engine::Routine TimedSlides::ActivityWin() {
  co_await engine::Seconds(0.25);
  if (closing()) co_return;
  if (picture) {
    if (auto* fade = picture->Get<FadingSprite>()) fade->FadeOut(0.5f);
  }
  ++currentActivity;
  // With three slides, finishing slide 2 makes the index 3 and ends the lesson.
  if (currentActivity >= ItemCount()) {
    if (_gameManager) _gameManager->PlaySetWinAudio();
    Back();
  } else {
    StartRoutine(ShowItem(currentActivity));
  }
}

void TimedSlides::Pause() {
  if (closing() || panelOpen_) return;
  OpenPausePanel();
  PauseActivity();
}

void TimedSlides::Play() {
  if (closing() || !panelOpen_) return;
  ClosePausePanel();
  PlayActivity();
}

void TimedSlides::Previous() {
  StepItem(-1);
  // Runs after the step, so the paging is refreshed for the slide just chosen.
  UpdatePausePanelUi();
}

void TimedSlides::Next() {
  StepItem(+1);
  UpdatePausePanelUi();
}

void TimedSlides::OpenPausePanel() {
  SlideButtonsOut();
  UpdatePausePanelUi();
  ++pauseCloses_;  // a close still waiting to switch the panel off gives way
  if (pausePanel) {
    pausePanel->SetActive(true);
    if (auto* m = pausePanel->Get<MovingUI>()) m->MoveIn(0.25f);
  }
  isPauseVisible = true;
  panelOpen_ = true;
}

void TimedSlides::ClosePausePanel() {
  // Falls at once, so Pause works again while the panel is still moving out; isPauseVisible falls
  // only when the panel is switched off.
  panelOpen_ = false;
  SlideButtonsIn();
  if (pausePanel) {
    if (auto* m = pausePanel->Get<MovingUI>()) m->MoveOut(0.25f);
  }
  StartRoutine(DeactivatePausePanel());
}

engine::Routine TimedSlides::DeactivatePausePanel() {
  // Each close remembers its own count. If a close takes 1 and the panel reopens within the half
  // second, the count is 2, so the waiting close sees the difference and leaves the panel on.
  const int close = ++pauseCloses_;
  co_await engine::Seconds(0.5);
  if (close != pauseCloses_) co_return;
  if (pausePanel) pausePanel->SetActive(false);
  isPauseVisible = false;
}

}  // namespace lumora
