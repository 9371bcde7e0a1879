#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/activities/common/record_activity.h"
#include "app/activities/drag/drag_activity.h"

namespace lumora::engine {
class Text;
}

namespace lumora {

inline constexpr int kBodyPartsSortPictures = 6;

struct BodyPartsSortActivity {
  std::array<std::string, kBodyPartsSortPictures> option;
  std::array<bool, kBodyPartsSortPictures>
      left{};  // carried, never read: the number decides the box
  std::string quesTextLeft;
  std::string quesTextRight;
  std::string instruction;
  void Describe(engine::Fields& f);
};

// Sort into two boxes: six pictures and two labelled boxes; pictures 1-3 belong in the left box
// and 4-6 in the right one. A picture let go over its box takes its own place in that box
// (finalPos, point k-1 for picture k). The activity is won in the frame the sixth is placed.
// Nothing is mirrored.
class BodyParts2 : public RecordActivity<DragActivity, BodyPartsSortActivity> {
 public:
  static constexpr const char* kSceneName = "BodyParts2";
  static constexpr int kPictures = kBodyPartsSortPictures;
  // Picture k is placed (class-wide).
  static inline std::array<bool, kPictures> correct{};

  engine::GameObject* leftBoxBg = nullptr;
  engine::GameObject* rightBoxBg = nullptr;
  std::array<engine::GameObject*, kPictures> options{};
  std::string boxBg;
  std::vector<engine::Vec3> optionPos;  // the start places, shuffled for each display
  std::vector<engine::Vec3> finalPos;   // picture k's place in its box: point k-1
  engine::Text* questionTextLeft = nullptr;
  engine::Text* questionTextRight = nullptr;

  BodyParts2();

  void Describe(engine::Fields& f) override;

 protected:
  void Start() override;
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
