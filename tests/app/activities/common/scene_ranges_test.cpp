#include <gtest/gtest.h>

#include <string>

#include "app/activities/common/activity_base.h"
#include "app/core/set_table.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "tests/support/test_engine.h"

namespace lumora {
namespace {

// Every scene content/levels.json names (the set table is written from it): the scene is
// registered, its scene file loads, its class takes its range from the set table, and the
// scene data gives every set ID of that range its activities.
TEST(SceneRanges, EveryBuiltSceneLoadsWithActivitiesForEachSetOfItsRange) {
  testing::TestEngine t;
  for (const SceneSetRange& row : AllSceneRanges()) {
    const std::string scene(row.scene);
    SCOPED_TRACE(scene);
    if (!t.engine().registry().Has(scene)) {
      ADD_FAILURE() << scene << " is in the set table but no scene of that name is registered";
      continue;
    }
    ASSERT_TRUE(t.LoadScene(scene));
    auto* activity = t.scenes().Get(scene)->FindFirst<ActivityBase>(true);
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(activity->sceneName(), scene);
    EXPECT_EQ(activity->setRange().first, row.first);
    EXPECT_EQ(activity->setRange().count, row.last - row.first + 1);
    EXPECT_EQ(activity->SetsWithActivities(), row.last - row.first + 1);
    t.scenes().Unload(scene);
    t.Frame();
  }
}

}  // namespace
}  // namespace lumora
