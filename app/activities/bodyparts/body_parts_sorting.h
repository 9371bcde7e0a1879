#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/activities/drag/drag_activity.h"

namespace lumora::engine {
class Text;
}

namespace lumora {

// Sort into two boxes: six pictures and two labelled boxes; pictures 1-3 belong in the left box
// and 4-6 in the right one. A picture let go over its box takes its own place in that box
// (finalPos, point k-1 for picture k). The activity is won in the frame the sixth is placed.
// Nothing is mirrored.
class BodyParts2 : public DragActivity {
 public:
  static constexpr const char* kSceneName = "BodyParts2";
  static constexpr int kPictures = 6;
  // Picture k is placed (class-wide).
  static inline std::array<bool, kPictures> correct{};

  struct Activity {
    std::array<std::string, kPictures> option;
    std::array<bool, kPictures> left{};  // carried, never read: the number decides the box
    std::string quesTextLeft;
    std::string quesTextRight;
    std::string instruction;
    void Describe(engine::Fields& f);
  };

  engine::GameObject* leftBoxBg = nullptr;
  engine::GameObject* rightBoxBg = nullptr;
  std::array<engine::GameObject*, kPictures> options{};
  std::string boxBg;
  std::vector<engine::Vec3> optionPos;  // the start places, shuffled for each display
  std::vector<engine::Vec3> finalPos;   // picture k's place in its box: point k-1
  ActivitySets<Activity> sets;
  std::vector<Activity> _activities;
  engine::Text* questionTextLeft = nullptr;
  engine::Text* questionTextRight = nullptr;

  BodyParts2();

  void Describe(engine::Fields& f) override;
  int ActivityCount() const override { return static_cast<int>(_activities.size()); }
  int SetsWithActivities() const override { return sets.Filled(); }

 protected:
  void Start() override;
  void ChooseActivities(int setIndex) override { _activities = sets.Choose(setIndex); }
  std::string InstructionOf(int index) const override;
  engine::Routine ShowActivity(int index) override;

 private:
  engine::Routine ActivityWin() override;
  void Place(engine::GameObject& picture);
  bool AllPlaced() const override;
  void ClearPlaced() override { correct.fill(false); }
  void ShowLabels(bool on);
  std::vector<engine::GameObject*> All() const;
};

}  // namespace lumora
