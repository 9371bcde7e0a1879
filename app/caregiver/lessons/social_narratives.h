#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/caregiver/lessons/lesson_scene.h"

namespace lumora {

// A social narrative: the pages of one short story, each a picture with its narration,
// turned by hand; the speaker button says the page again. Each narrative has its own
// catalogue label, so only its pictures and sounds are fetched.
class SocialNarratives : public LessonScene {
 public:
  static constexpr const char* kSceneName = "SocialNarratives";
  static constexpr int kNarratives = 33;

  // One page.
  struct ActivityContent {
    std::string picture;  // sprite key
    std::string audio;    // narration clip key
    void Describe(engine::Fields& f) { f.Field("picture", picture).Field("audio", audio); }
  };
  // One narrative: its label and its pages in reading order.
  struct Activity {
    std::string labelRef;
    std::vector<ActivityContent> activities;
    void Describe(engine::Fields& f) {
      f.Field("labelRef", labelRef).Field("activities", activities);
    }
  };

  // --- Scene data: _activitiesNarrative1 ... _activitiesNarrative33, one narrative each (only
  // a list's first record is read).
  std::array<std::vector<Activity>, kNarratives> _activitiesNarrative;

  // The chosen narrative's list; empty for a string outside the table.
  std::vector<Activity> _activities;

  SocialNarratives() : LessonScene(kSceneName) {}

  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;
  int ItemCount() const override;

  void Previous() { StepItem(-1); }
  void Next() { StepItem(+1); }
  // The page's narration again.
  void Speaker() override;
  void PlayActivity() { Speaker(); }

 protected:
  void Start() override;
  void Update() override { FinishFrame(); }
  void ChooseList(const std::string& lessonString) override;
  std::optional<std::string> LabelToResolve() const override;
  void LabelResolved() override;
  engine::Routine ShowItem(int index) override;
  std::vector<engine::GameObject*> SlidingButtons() const override;

 private:
  const std::vector<ActivityContent>* Pages() const;
};

}  // namespace lumora
