#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/activities/bodyparts/body_parts_gap.h"
#include "app/activities/bodyparts/body_parts_sorting.h"
#include "app/activities/matching/sequence_scenes.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/premaths/premaths_play.h"

namespace lumora::testing {

// One drag scene of the sequencing and body-parts categories: where it is opened, its pieces
// and targets, and what a miss over each kind of object gives.
struct DragCase {
  const char* scene;
  const char* tile;
  const char* level;
  int setId;
  std::string group;                    // the objects' parent in the scene, "" or "Cards/"
  std::vector<std::string> pieces;      // what the child carries, in the order to place them
  std::vector<std::string> targets;     // where each goes
  std::string wrongPiece, wrongTarget;  // a piece and a target it does not fit
  std::string otherPiece;               // a piece to let another go onto
  bool otherShakes;                     // a release over another piece shakes it
  std::string tapTarget;                // a target to tap with nothing held
  // Where a placed piece lies: its target's place, or its own point of finalPos.
  std::function<engine::Vec3(TestEngine&, ActivityBase&, int)> placedAt;
};

inline void PrintTo(const DragCase& c, std::ostream* os) { *os << c.scene; }

inline engine::Vec3 OnTarget(TestEngine& app, const DragCase& c, int k) {
  return app.Find(std::string(c.scene) + ":" + c.group + c.targets[static_cast<std::size_t>(k)])
      ->transform()
      .position();
}

inline std::vector<std::string> Names(const char* stem, int n, const char* suffix = "") {
  std::vector<std::string> out;
  for (int k = 1; k <= n; ++k) out.push_back(stem + std::to_string(k) + suffix);
  return out;
}

inline const DragCase kDragCases[] = {
    {"Sequence2Cards", "Sequence", "Step2", 3003, "Cards/", Names("Option", 2),
     Names("Option", 2, "Bg"), "Option1", "Option2Bg", "Option2", false, "Option1Bg", nullptr},
    {"Sequence3Cards", "Sequence", "Step3", 3014, "Cards/", Names("Option", 3),
     Names("Option", 3, "Bg"), "Option1", "Option3Bg", "Option2", false, "Option2Bg", nullptr},
    {"BodyParts2",
     "BodyParts",
     "BodyPartsBasic",
     1806,
     "",
     Names("Option", 6),
     {"LeftBoxBg", "LeftBoxBg", "LeftBoxBg", "RightBoxBg", "RightBoxBg", "RightBoxBg"},
     "Option1",
     "RightBoxBg",
     "Option2",
     false,
     "LeftBoxBg",
     [](TestEngine&, ActivityBase& s, int k) {
       return static_cast<BodyParts2&>(s).finalPos[static_cast<std::size_t>(k)];
     }},
    {"BodyParts5",
     "BodyParts",
     "BodyPartsBasic",
     1824,
     "",
     {"Answer"},
     {"QuestionBg"},
     "Option",
     "QuestionBg",
     "Option",
     true,
     "QuestionBg",
     nullptr},
    {"BodyParts6",
     "BodyParts",
     "BodyPartsIntermediate",
     1825,
     "",
     {"Answer"},
     {"QuestionBg"},
     "Option",
     "QuestionBg",
     "Option",
     true,
     "QuestionBg",
     nullptr},
};

// A drag scene by its case, on the whole app or the fixture host (App).
template <class App>
class DragSceneOn : public ::testing::TestWithParam<DragCase> {
 protected:
  std::string Path(const std::string& name) const {
    return std::string(GetParam().scene) + ":" + GetParam().group + name;
  }
  engine::GameObject* Obj(const std::string& name) { return app.Find(Path(name)); }
  ActivityBase* Scene() {
    engine::Scene* s = app.scenes().Get(GetParam().scene);
    return s ? s->FindFirst<ActivityBase>() : nullptr;
  }
  long Wrongs() { return testing::CountOf(app.playedClips(), "wrong"); }
  bool Shook(const std::string& name) { return testing::Shook(app, *Obj(name)); }
  void ExpectHome(const std::string& name, engine::Vec3 home) {
    const engine::Vec3 at = Obj(name)->transform().position();
    EXPECT_NEAR(at.x, home.x, 1e-4) << name;
    EXPECT_NEAR(at.y, home.y, 1e-4) << name;
    EXPECT_EQ(at.z, 0) << name;
    EXPECT_TRUE(Obj(name)->template Get<engine::BoxCollider2D>()->enabled()) << name;
  }
  void PlaceAll() {
    const DragCase& c = GetParam();
    child.WaitForScene(c.scene);
    const int before = Scene()->currentActivity;
    for (std::size_t k = 0; k < c.pieces.size(); ++k) {
      ASSERT_TRUE(child.Drag(Path(c.pieces[k]), Path(c.targets[k])));
    }
    ASSERT_TRUE(app.StepUntil([&] { return !Scene() || Scene()->currentActivity != before; }, 4));
  }

  App app;
  Child child{app};
};

inline constexpr const char* kDragToBoxesScene = "PreMaths2";

// The drag-to-box scene played by pointer: pictures carried over frames and let go over a
// wrong box, another picture, nothing, and their own boxes.
template <class App>
class DragToBoxesOn : public ::testing::Test {
 protected:
  PreMaths2* Scene() {
    engine::Scene* s = app.scenes().Get(kDragToBoxesScene);
    return s ? s->FindFirst<PreMaths2>() : nullptr;
  }
  static std::string Path(const std::string& name) {
    return std::string(kDragToBoxesScene) + ":Boxes/" + name;
  }
  engine::GameObject* Obj(const std::string& name) { return app.Find(Path(name)); }
  static std::string Answer(int k) { return "Answer" + std::to_string(k); }
  static std::string Question(int k) { return "Question" + std::to_string(k); }
  long Wrongs() { return testing::CountOf(app.playedClips(), "wrong"); }
  bool Collider(const std::string& name) {
    return Obj(name)->template Get<engine::BoxCollider2D>()->enabled();
  }
  const DragToSlots::Activity& Current() {
    return Scene()->_activities[static_cast<std::size_t>(Scene()->currentActivity)];
  }
  // Drags each picture onto its own box; the activity is then won.
  void PlaceAll() {
    child.WaitForScene(kDragToBoxesScene);
    const int before = Scene()->currentActivity;
    for (int k = 1; k <= 3; ++k) ASSERT_TRUE(child.Drag(Path(Answer(k)), Path(Question(k))));
    ASSERT_TRUE(app.StepUntil([&] { return !Scene() || Scene()->currentActivity != before; }, 3));
  }
  // Where a picture went back to: the place it was picked up from, at depth 0.
  void ExpectHome(const std::string& name, engine::Vec3 pickedAt) {
    const engine::Vec3 at = Obj(name)->transform().position();
    EXPECT_NEAR(at.x, pickedAt.x, 1e-4) << name;
    EXPECT_NEAR(at.y, pickedAt.y, 1e-4) << name;
    EXPECT_EQ(at.z, 0) << name;
    EXPECT_TRUE(Collider(name)) << name;
  }

  App app;
  Child child{app};
};

}  // namespace lumora::testing
