#include <gtest/gtest.h>

#include <string>

#include "tests/app/activities/drag/drag_play.h"
#include "tests/support/fixture_app.h"

namespace lumora {
namespace {

using testing::FixtureApp;
using testing::kDragToBoxesScene;

// The drag-to-box scene on the fixture host.
using DragToBoxes = testing::DragToBoxesOn<FixtureApp>;

// Pairs placed in a run left early never count again: every display clears the pair flags
// before the pictures can be picked up.
TEST_F(DragToBoxes, PairFlagsLeftFromAnEarlierRunNeverWin) {
  PreMaths2::correct.fill(true);
  testing::OpenPreMathsSet(app, 641);
  child.WaitForScene(kDragToBoxesScene);
  app.Step(2);
  EXPECT_EQ(Scene()->currentActivity, 0);
  EXPECT_TRUE(Scene()->waiting());
}

// The scene mid-drag and at a won activity.
TEST_F(DragToBoxes, AsTheChildSeesIt) {
  testing::OpenPreMathsSet(app, 636);
  child.WaitForScene(kDragToBoxesScene);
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
