/*
 * Runs fixture scenes to check a loader that, within the first frame, loads a second scene,
 * switches off the downloading object and keeps the loaded scene's name in _handle.
 */
#include "app/shell/load_addressables.h"

#include <gtest/gtest.h>

#include "tests/support/test_engine.h"

namespace lumora {
namespace {

TEST(LoadAddressables, LoadsItsSceneHidesTheUiObjectAndUnloadsTheSceneTenSecondsLater) {
  testing::TestEngine t;
  ASSERT_TRUE(t.LoadScene("LoadAddressablesFixture"));
  engine::GameObject* downloading = t.Find("LoadAddressablesFixture:Canvas/Downloading");
  t.Frame();
  ASSERT_TRUE(t.scenes().IsLoaded("LoadAddressablesFixtureLoaded"));
  EXPECT_FALSE(downloading->activeSelf());
  EXPECT_EQ(t.Find("LoadAddressablesFixture:Loader")->Get<LoadAddressables>()->_handle,
            "LoadAddressablesFixtureLoaded");
  // The steps of 9.9 and 0.2 seconds bracket the unload: the scene still stands at 9.9 and is gone
  // by 10.1.
  t.Step(9.9);
  EXPECT_TRUE(t.scenes().IsLoaded("LoadAddressablesFixtureLoaded"));
  t.Step(0.2);
  EXPECT_FALSE(t.scenes().IsLoaded("LoadAddressablesFixtureLoaded"));
  EXPECT_TRUE(t.scenes().IsLoaded("LoadAddressablesFixture"));
}

TEST(LoadAddressables, ASceneThatDoesNotLoadHidesNothingAndUnloadsNothing) {
  testing::TestEngine t;
  ASSERT_TRUE(t.LoadScene("LoadAddressablesFixtureMissing"));
  // Eleven seconds passes the moment of unloading, so a late effect of the failed load would show
  // as well.
  t.Step(11);
  EXPECT_TRUE(t.Find("LoadAddressablesFixtureMissing:Canvas/Downloading")->activeSelf());
  EXPECT_EQ(t.Find("LoadAddressablesFixtureMissing:Loader")->Get<LoadAddressables>()->_handle, "");
}

}  // namespace
}  // namespace lumora
