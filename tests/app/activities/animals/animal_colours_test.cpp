#include <gtest/gtest.h>

#include <string>

#include "app/activities/animals/animal_colour_game.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/world2d/box_collider_2d.h"
#include "tests/support/child.h"
#include "tests/support/fixture_app.h"

namespace lumora {
namespace {

// Region flags left by an earlier scene of the class count for nothing, and a blob dropped the
// moment the blobs take drags counts.
TEST(AnimalColourFlags, StaleRegionsCountForNothingAndADropAtOnceCounts) {
  testing::FixtureApp app;
  testing::Child child{app};
  AnimalsIntermediateSet51To54::corrects = {true, false};
  ASSERT_TRUE(app.OpenSet(105, testing::PlayMode::kAnimalGame));
  const std::string scene = AnimalsIntermediateSet51To54::kSceneName;
  auto game = [&] {
    engine::Scene* s = app.scenes().Get(scene);
    return s ? s->FindFirst<AnimalsIntermediateSet51To54>() : nullptr;
  };
  ASSERT_TRUE(app.StepUntil([&] {
    return game() && game()->blobs[1]->Get<engine::BoxCollider2D>()->enabled();
  }));
  AnimalsIntermediateSet51To54& m = *game();
  EXPECT_FALSE(m.Filled(0));
  ASSERT_TRUE(child.Drag(scene + ":Answer2", scene + ":Question", 4));
  EXPECT_TRUE(m.Filled(1));
  EXPECT_EQ(m.currentActivity, 0);
  app.Step(0.5);
  EXPECT_EQ(app.timesPlayed("activityWin"), 0);
  ASSERT_TRUE(child.Drag(scene + ":Answer1", scene + ":Question", 4));
  EXPECT_EQ(app.timesPlayed("activityWin"), 1);
}

}  // namespace
}  // namespace lumora
