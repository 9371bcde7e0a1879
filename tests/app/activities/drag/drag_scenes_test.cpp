#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/activities/drag/drag_play.h"
#include "tests/support/fixture_app.h"

namespace lumora {
namespace {

using testing::Child;
using testing::DragCase;
using testing::FixtureApp;
using testing::kDragCases;

// The drag scenes on the fixture host.
using DragScene = testing::DragSceneOn<FixtureApp>;

INSTANTIATE_TEST_SUITE_P(FiveScenes, DragScene, ::testing::ValuesIn(kDragCases),
                         [](const auto& info) { return std::string(info.param.scene); });

// Flags left from a run cut short never win the next visit, and a release with nothing held is
// never a right drop, even over the target of the piece picked last.
TEST_P(DragScene, StaleFlagsAndAStaleNameNeverWin) {
  const DragCase& c = GetParam();
  Sequence2Cards::correct.fill(true);
  Sequence3Cards::correct.fill(true);
  BodyParts2::correct.fill(true);
  BodyParts5::correct = true;
  BodyParts6::correct = true;
  app.OpenSet(c.setId);
  child.WaitForScene(c.scene);
  app.Step(1.5);
  EXPECT_EQ(Scene()->currentActivity, 0);
  ASSERT_TRUE(Scene()->waiting());

  ASSERT_TRUE(child.DragTo(Path(c.pieces.front()), {8.9f, -4.4f, 0}));
  ASSERT_TRUE(child.Tap(Path(c.targets.front())));
  EXPECT_TRUE(Scene()->waiting());
  EXPECT_TRUE(Obj(c.pieces.front())->activeSelf());
  EXPECT_TRUE(Obj(c.pieces.front())->Get<engine::BoxCollider2D>()->enabled());
}

// Each scene mid-drag and at a won activity.
TEST(DragScenesLook, EachSceneMidDragAndAtAWin) {
  for (const DragCase& c : kDragCases) {
    FixtureApp app;
    Child child(app);
    app.OpenSet(c.setId);
    child.WaitForScene(c.scene);
    app.Step(0.5);
    const std::string path = std::string(c.scene) + ":" + c.group;
    for (std::size_t k = 0; k + 1 < c.pieces.size(); ++k) {
      ASSERT_TRUE(child.Drag(path + c.pieces[k], path + c.targets[k]));
    }
    engine::GameObject* target = app.Find(path + c.targets.back());
    testing::HoldHalfway(app, *app.Find(path + c.pieces.back()), *target);
    EXPECT_TRUE(app.DrawFrame());
    const auto to = app.ScreenPointOf(*target);
    ASSERT_TRUE(to);
    app.PointerMove(*to);
    app.Frame();
    app.PointerUp(*to);
    app.Frame();
    app.Step(0.9);
    EXPECT_TRUE(app.DrawFrame());
  }
}

}  // namespace
}  // namespace lumora
