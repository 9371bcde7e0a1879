#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/caregiver/lessons/lesson_scene.h"

namespace lumora {

// Slides shown one after another on a lesson scene: each stays for its clip's length, at
// least kMinimumSeconds, then the next one follows; after the last, the set-win sound
// ("victory") plays and the lesson closes. A pause panel holds the clip and the time, and
// steps back and forth through the slides; a slide chosen there waits for Play.
class TimedSlides : public LessonScene {
 public:
  static constexpr float kMinimumSeconds = 10;

  // --- Scene data.
  engine::GameObject* buttonPause = nullptr;  // with a MovingUI
  engine::GameObject* pausePanel = nullptr;   // with a MovingUI; previous and next sit on it

  float timeRemaining = 5;  // seconds left on the current slide
  bool timerIsRunning = false;
  bool isPauseVisible = false;

  void Describe(engine::Fields& f) override;
  // Pause, Play, Previous and Next besides the skeleton's.
  void Bind(engine::Methods& m) override;

  void Pause();
  void Play();
  void Previous();
  void Next();

  // The slide's clip plays (or goes on where it was held) and the timer runs / both stop.
  virtual void PlayActivity();
  virtual void PauseActivity();
  // The slide's time: its clip's length, at least kMinimumSeconds.
  void ResetTimer(const engine::AudioClipPtr& clip);

 protected:
  explicit TimedSlides(std::string sceneName) : LessonScene(std::move(sceneName)) {}

  // The picture and clip keys of slide `index` (in range).
  virtual std::string PictureOf(int index) const = 0;
  virtual std::string AudioOf(int index) const = 0;
  // Whether slides advance by the timer (otherwise the lesson starts ActivityWin itself).
  virtual bool Timed() const { return true; }

  // The show: picture, then clip; the confetti goes; the slide starts unless paused.
  engine::Routine ShowItem(int index) override;
  void ClipLoaded(const engine::AudioClipPtr& clip) override;
  std::vector<engine::GameObject*> SlidingButtons() const override;

  // The timer, then the skeleton's end of frame.
  void Update() override;
  // The end of a slide: 0.25 s, the picture fades out, then the next slide or the end.
  engine::Routine ActivityWin();

  void OpenPausePanel();
  void ClosePausePanel();
  // The pause panel is open and not yet asked to close.
  bool pausePanelOpen() const { return panelOpen_; }
  void UpdatePausePanelUi() { UpdatePaging(); }

 private:
  engine::Routine DeactivatePausePanel();
  int pauseCloses_ = 0;  // pause panel closes, so a reopening is not switched off late
  bool panelOpen_ = false;  // opened and not yet asked to close
};

}  // namespace lumora
