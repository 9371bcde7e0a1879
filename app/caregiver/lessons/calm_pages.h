#pragma once

#include <string>
#include <utility>

#include "app/caregiver/lessons/lesson_scene.h"
#include "engine/audio/audio_clip.h"

namespace lumora {

// Pages of kind words over soft music, turned by hand: the background clip starts with the
// first page and loops; the sound switch mutes it (it keeps playing) and paging never
// restarts it. The two lessons built on it differ in what a page shows (a text or a picture).
class CalmPages : public LessonScene {
 public:
  // --- Scene data.
  engine::AudioClipPtr _audioClip;  // the background loop

  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;

  void Previous() { StepItem(-1); }
  void Next() { StepItem(+1); }
  // The background clip plays on the lesson's player, looping.
  void PlayActivity();

 protected:
  explicit CalmPages(std::string sceneName) : LessonScene(std::move(sceneName)) {}

  void Update() override { FinishFrame(); }
  void ChooseList(const std::string&) override {}
  void LabelResolved() override;
  engine::Routine ShowItem(int index) override;
  std::vector<engine::GameObject*> SlidingButtons() const override;
  // Puts page `index` (in range) on screen.
  virtual engine::Routine ShowPage(int index) = 0;

 private:
  bool musicStarted_ = false;
};

}  // namespace lumora
