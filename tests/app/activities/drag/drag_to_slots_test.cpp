#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/store/save_system.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/premaths/premaths_play.h"

namespace lumora {
namespace {

using testing::Child;
using testing::TestApp;
using Strings = std::vector<std::string>;

constexpr const char* kScene = "PreMaths2";

// The drag-to-box scene played by pointer: pictures carried over frames and let go over a
// wrong box, another picture, nothing, and their own boxes.
class DragToBoxes : public ::testing::Test {
 protected:
  PreMaths2* Scene() {
    engine::Scene* s = app.scenes().Get(kScene);
    return s ? s->FindFirst<PreMaths2>() : nullptr;
  }
  static std::string Path(const std::string& name) { return std::string(kScene) + ":Boxes/" + name; }
  engine::GameObject* Obj(const std::string& name) { return app.Find(Path(name)); }
  static std::string Answer(int k) { return "Answer" + std::to_string(k); }
  static std::string Question(int k) { return "Question" + std::to_string(k); }
  long Wrongs() { return testing::CountOf(app.playedClips(), "wrong"); }
  bool Collider(const std::string& name) {
    return Obj(name)->Get<engine::BoxCollider2D>()->enabled();
  }
  const DragToSlots::Activity& Current() {
    return Scene()->_activities[static_cast<std::size_t>(Scene()->currentActivity)];
  }
  // Drags each picture onto its own box; the activity is then won.
  void PlaceAll() {
    child.WaitForScene(kScene);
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

  TestApp app;
  Child child{app};
};

TEST_F(DragToBoxes, MissesGoHomeRightDropsFillTheBoxesAndTheSetIsRecordedWithNoTexts) {
  child.OpenSetFromHome("PreMaths", "PreMathsConcepts", 634);
  child.WaitForScene(kScene);
  ASSERT_EQ(Scene()->ActivityCount(), 5);
  app.ClearSent();
  const engine::Vec3 home1 = Obj("Answer1")->transform().position();
  const engine::Vec3 home2 = Obj("Answer2")->transform().position();
  const engine::Vec3 home3 = Obj("Answer3")->transform().position();

  // Onto another picture's box, and onto another picture: the wrong sound, and home.
  ASSERT_TRUE(child.Drag(Path("Answer2"), Path("Question1")));
  EXPECT_EQ(Wrongs(), 1);
  ExpectHome("Answer2", home2);
  ASSERT_TRUE(child.Drag(Path("Answer1"), Path("Answer3")));
  EXPECT_EQ(Wrongs(), 2);
  ExpectHome("Answer1", home1);
  // Onto nothing: home without a sound.
  ASSERT_TRUE(child.DragTo(Path("Answer3"), {8.8f, -4.6f, 0}));
  EXPECT_EQ(Wrongs(), 2);
  ExpectHome("Answer3", home3);
  // A tap on a box holds nothing: nothing happens.
  ASSERT_TRUE(child.Tap(Path("Question2")));
  EXPECT_EQ(Wrongs(), 2);
  for (bool placed : PreMaths2::correct) EXPECT_FALSE(placed);

  // The pictures and boxes stand at the sizes of their pairs.
  const DragToSlots::Activity a = Current();
  for (int k = 1; k <= 3; ++k) {
    const float f = a.Scale(k - 1);
    const engine::Vec3 picture = Obj(Answer(k))->transform().localScale();
    const engine::Vec3 box = Obj(Question(k))->transform().localScale();
    EXPECT_FLOAT_EQ(picture.x, f);
    EXPECT_FLOAT_EQ(picture.z, f);
    EXPECT_FLOAT_EQ(box.x, 1.5f * f);
    EXPECT_FLOAT_EQ(box.y, 1.5f * f);
    EXPECT_FLOAT_EQ(box.z, f);
  }

  // Each right drop lands on its box, one nearer, and the box shows the filled tile.
  for (int k = 1; k <= 2; ++k) {
    ASSERT_TRUE(child.Drag(Path(Answer(k)), Path(Question(k))));
    const engine::Vec3 box = Obj(Question(k))->transform().position();
    const engine::Vec3 at = Obj(Answer(k))->transform().position();
    EXPECT_NEAR(at.x, box.x, 1e-4);
    EXPECT_NEAR(at.y, box.y, 1e-4);
    EXPECT_FLOAT_EQ(at.z, box.z - 1);
    EXPECT_EQ(Obj(Question(k))->Get<engine::SpriteRenderer>()->sprite, Scene()->finalBg);
    EXPECT_FALSE(Collider(Answer(k)));
    EXPECT_FALSE(Collider(Question(k)));
    EXPECT_TRUE(PreMaths2::correct[static_cast<std::size_t>(k - 1)]);
  }
  EXPECT_EQ(Wrongs(), 2);
  ASSERT_TRUE(child.Drag(Path("Answer3"), Path("Question3")));
  EXPECT_FALSE(Scene()->waiting());  // won in the frame of the last drop
  for (bool placed : PreMaths2::correct) EXPECT_FALSE(placed);
  ASSERT_TRUE(app.StepUntil([&] { return Scene()->currentActivity == 1; }, 2));

  for (int i = 1; i < 5; ++i) PlaceAll();
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(kScene); }, 10));
  EXPECT_EQ(app.gm().doneSetIds, std::vector<int>{634});
  EXPECT_EQ(app.gm().pmPreMathConceptsDone, 1);
  EXPECT_EQ(testing::CountOf(app.playedClips(), "activityWin"), 5);
  EXPECT_TRUE(testing::PlayingTexts(app).empty());
  EXPECT_TRUE(app.PanelOn("CategoryPreMathsPanel"));
}

// Pairs placed in a run left early never count again: every display clears the pair flags
// before the pictures can be picked up.
TEST_F(DragToBoxes, PairFlagsLeftFromAnEarlierRunNeverWin) {
  PreMaths2::correct.fill(true);
  testing::OpenPreMathsSet(app, 641);
  child.WaitForScene(kScene);
  app.Step(2);
  EXPECT_EQ(Scene()->currentActivity, 0);
  EXPECT_TRUE(Scene()->waiting());
}

// The scene mid-drag and at a won activity.
TEST_F(DragToBoxes, AsTheChildSeesIt) {
  testing::OpenPreMathsSet(app, 636);
  child.WaitForScene(kScene);
  app.Step(0.5);
  ASSERT_TRUE(child.Drag(Path("Answer1"), Path("Question1")));
  const engine::Vec2 held = testing::HoldHalfway(app, *Obj("Answer2"), *Obj("Question3"));
  EXPECT_TRUE(app.DrawFrame());
  app.PointerUp(held);
  app.Frame();
  ASSERT_TRUE(child.Drag(Path("Answer2"), Path("Question2")));
  ASSERT_TRUE(child.Drag(Path("Answer3"), Path("Question3")));
  app.Step(0.1);
  EXPECT_TRUE(app.DrawFrame());
}

}  // namespace
}  // namespace lumora
