// A set whose scene does not load (the maths line-matching sets, 946 on, have no scene yet)
// must bring its menu back, usable, in every play mode: the child meets it by pointer, from
// the home screen on.
#include <gtest/gtest.h>

#include <string>

#include "app/core/day_stamp.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

const std::string kMaths = "Main:Canvas/CategoryMathsPanel/";
const std::string kFirstRow = kMaths + "Levels/Content/LevelAdditionUsingObjects/";

class UnloadableSet : public ::testing::Test {
 protected:
  void SetUp() override {
    SetTodayForTests("2026-12-26");
    ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("HomePanel"); }, 15));
    app.Step(0.5);
  }
  // Home, library, maths menu: all by taps.
  void ToMathsMenu() {
    ASSERT_TRUE(app.Tap("Main:Canvas/HomePanel/Library"));
    app.Step(1);
    ASSERT_TRUE(app.PanelOn("LibraryPanel"));
    ASSERT_TRUE(app.TapInList("Main:Canvas/LibraryPanel/ViewExercises/Content/Maths"));
    app.Step(1);
    ASSERT_TRUE(app.PanelOn("CategoryMathsPanel"));
  }
  // The shell takes pointer input again and no set scene is left behind.
  void ExpectShellUsable() {
    EXPECT_TRUE(app.gm().eventSystem->activeSelf());
    EXPECT_TRUE(app.gm().mainCanvas->activeSelf());
    EXPECT_TRUE(app.gm().MainCamera->activeSelf());
    EXPECT_FALSE(app.gm().SetSceneBusy());
    EXPECT_EQ(app.scenes().scenes().size(), 1u);
  }
  testing::TestApp app;
};

TEST_F(UnloadableSet, ASetButtonWhoseSceneDoesNotLoadBringsTheMenuBack) {
  ToMathsMenu();
  ASSERT_TRUE(app.Tap(kFirstRow + "Toggle"));
  app.Step(0.5);
  ASSERT_TRUE(app.TapInList(kMaths + "LevelAdditionUsingObjectsPanel/Viewport/Content/Set946"));
  app.Step(0.5);
  EXPECT_TRUE(app.PanelOn("CategoryMathsPanel"));
  EXPECT_FALSE(app.gm().singleSetMode);
  ExpectShellUsable();
  // Another set can be tried, and the menu's back button leaves for the library.
  ASSERT_TRUE(app.TapInList(kMaths + "LevelAdditionUsingObjectsPanel/Viewport/Content/Set947"));
  app.Step(0.5);
  EXPECT_TRUE(app.PanelOn("CategoryMathsPanel"));
  ASSERT_TRUE(app.Tap(kMaths + "ButtonBack"));
  app.Step(0.5);
  EXPECT_TRUE(app.PanelOn("LibraryPanel"));
  EXPECT_FALSE(app.PanelOn("CategoryMathsPanel"));
}

TEST_F(UnloadableSet, ALevelWhoseSceneDoesNotLoadBringsTheMenuBackAndTheBackKeyWorks) {
  // The level's sets that play are done, so its play button starts at 946.
  for (int id = 901; id <= 945; ++id) app.gm().doneSetIds.push_back(id);
  ToMathsMenu();
  ASSERT_TRUE(app.Tap(kFirstRow + "Play"));
  app.Step(0.5);
  EXPECT_TRUE(app.PanelOn("CategoryMathsPanel"));
  EXPECT_FALSE(app.gm().libraryMode);
  ExpectShellUsable();
  app.PressBack();
  app.Step(0.5);
  EXPECT_TRUE(app.PanelOn("LibraryPanel"));
}

TEST_F(UnloadableSet, ADailyPlanSetWhoseSceneDoesNotLoadEndsTheRunOnTheLibrary) {
  app.gm().assignedTimeIndex = 1;
  app.gm().parentAssignedSetIds = {946, 1201};
  app.gm().dailyActivitiesDoneIndex = 0;
  app.gm()._dailyExercisesDoneDate = "2026-12-25";
  ASSERT_TRUE(app.Tap("Main:Canvas/HomePanel/DailyActivities"));
  app.Step(1);
  EXPECT_TRUE(app.PanelOn("LibraryPanel"));
  EXPECT_FALSE(app.PanelOn("HomePanel"));
  EXPECT_FALSE(app.gm()._dailyExercisesMode);
  EXPECT_EQ(app.gm().dailyActivitiesDoneIndex, 0);  // the plan waits at that set
  ExpectShellUsable();
}

}  // namespace
}  // namespace lumora
