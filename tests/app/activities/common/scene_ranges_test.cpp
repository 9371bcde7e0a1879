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

// Every activity scene the program has: its scene file loads, its class takes its range from
// the set table, and the scene data gives every set ID of that range its activities.
TEST(SceneRanges, EveryBuiltSceneLoadsWithActivitiesForEachSetOfItsRange) {
  testing::TestEngine t;
  int built = 0;
  for (const SceneSetRange& row : AllSceneRanges()) {
    const std::string scene(row.scene);
    if (!t.engine().registry().Has(scene)) continue;  // a family still to be built
    SCOPED_TRACE(scene);
    ++built;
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
  EXPECT_GE(built, 19);  // the picture-choice and yes/no scenes at least
}

}  // namespace
}  // namespace lumora
