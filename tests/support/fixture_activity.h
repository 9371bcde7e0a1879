#pragma once

#include <string>
#include <vector>

#include "app/activities/common/parent_set.h"

namespace lumora::testing {

// A small activity controller for tests of the activity base: it follows the base's scene
// start and activity-showing steps with two pictures per activity, and records what it did.
class FixtureActivity : public ParentSet {
 public:
  struct Activity {
    std::string picture1;
    std::string picture2;
    std::string instruction;
    void Describe(engine::Fields& f) {
      f.Field("picture1", picture1).Field("picture2", picture2).Field("instruction", instruction);
    }
  };

  engine::GameObject* picture1 = nullptr;
  engine::GameObject* picture2 = nullptr;
  std::vector<engine::Vec3> slots;
  std::vector<engine::Vec3> otherSlots;
  std::vector<Activity> activities;

  int currentActivity = 0;
  int shown = 0;                       // activities shown to the end of their display
  bool started = false;                // the start sequence ran past the controller lookup
  std::vector<std::string> loadOrder;  // keys in the order their loads completed
  std::vector<double> loadTimes;       // frame times at which they completed

  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;

  // Shows the next activity (the test plays the answers).
  void NextActivity();
  void ShowActivityNow(int index) { StartRoutine(ShowActivity(index)); }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine Download();
  engine::Routine ShowActivity(int index);
};

}  // namespace lumora::testing
