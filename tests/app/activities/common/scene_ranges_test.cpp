#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/activities/common/activity_base.h"
#include "app/activities/common/animal_game_table.h"
#include "app/activities/common/set_table.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "tests/support/test_engine.h"

namespace lumora {
namespace {

// A scene of a table: the scene is registered, its scene file loads, its class takes its range
// from the table, and the scene data gives every number of that range its activities.
void ExpectSceneOfRange(testing::TestEngine& t, std::string_view table, std::string_view name,
                        int first, int last) {
  const std::string scene(name);
  SCOPED_TRACE(scene);
  if (!t.engine().registry().Has(scene)) {
    ADD_FAILURE() << scene << " is in the " << table << " but no scene of that name is registered";
    return;
  }
  ASSERT_TRUE(t.LoadScene(scene));
  auto* activity = t.scenes().Get(scene)->FindFirst<ActivityBase>(true);
  ASSERT_NE(activity, nullptr);
  EXPECT_EQ(activity->sceneName(), scene);
  EXPECT_EQ(activity->setRange().first, first);
  EXPECT_EQ(activity->setRange().count, last - first + 1);
  EXPECT_EQ(activity->SetsWithActivities(), last - first + 1);
  t.scenes().Unload(scene);
  t.Frame();
}

// Every scene content/levels.json names (the set table is written from it).
TEST(SceneRanges, EveryBuiltSceneLoadsWithActivitiesForEachSetOfItsRange) {
  testing::TestEngine t;
  for (const SceneSetRange& row : AllSceneRanges()) {
    ExpectSceneOfRange(t, "set table", row.scene, row.first, row.last);
  }
}

// Every animal game scene of the level map's table: it plays its run of game numbers, which
// are no set IDs.
TEST(SceneRanges, EveryAnimalGameSceneLoadsWithActivitiesForEachGameOfItsRun) {
  testing::TestEngine t;
  for (const AnimalGameRun& row : AllAnimalGameRuns()) {
    ExpectSceneOfRange(t, "animal games' table", row.scene, row.first, row.last);
  }
}

}  // namespace
}  // namespace lumora
