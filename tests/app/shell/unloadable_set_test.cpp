// A set whose scene does not load (here the alphabet wizard's, sets 97-136, given a broken
// scene file) must bring its menu back, usable, in every play mode: the child meets it by pointer,
// from the home screen on.
#include <gtest/gtest.h>

#include <string>

#include "app/core/day_stamp.h"
#include "app/core/panel_navigation.h"
#include "app/core/play_session.h"
#include "app/core/progress.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

const std::string kMenu = "Main:Canvas/CategoryAlphabetsPanel/";
const std::string kFirstRow = kMenu + "Levels/Content/LevelAlphabetWizard/";

class UnloadableSet : public ::testing::Test {
 protected:
  void SetUp() override {
    SetTodayForTests("2026-12-26");
    app.BrokenScene("AlphabetsAdvancedSet1To24");
    ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("HomePanel"); }, 15));
    app.Step(0.5);
  }
  // Home, library, alphabet menu: all by taps.
  void ToMenu() {
    ASSERT_TRUE(app.Tap("Main:Canvas/HomePanel/Library"));
    app.Step(1);
    ASSERT_TRUE(app.PanelOn("LibraryPanel"));
    ASSERT_TRUE(app.TapInList("Main:Canvas/LibraryPanel/ViewExercises/Content/Alphabets"));
    app.Step(1);
    ASSERT_TRUE(app.PanelOn("CategoryAlphabetsPanel"));
  }
  // The shell takes pointer input again and no set scene is left behind.
  void ExpectShellUsable() {
    EXPECT_TRUE(app.navigation().eventSystem->activeSelf());
    EXPECT_TRUE(app.navigation().mainCanvas->activeSelf());
    EXPECT_TRUE(app.navigation().MainCamera->activeSelf());
    EXPECT_FALSE(app.play().SetSceneBusy());
    EXPECT_EQ(app.scenes().scenes().size(), 1u);
  }
  testing::TestApp app;
};

TEST_F(UnloadableSet, ASetButtonWhoseSceneDoesNotLoadBringsTheMenuBack) {
  ToMenu();
  ASSERT_TRUE(app.Tap(kFirstRow + "Toggle"));
  app.Step(0.5);
  ASSERT_TRUE(app.TapInList(kMenu + "LevelAlphabetWizardPanel/Viewport/Content/Set97"));
  app.Step(0.5);
  EXPECT_TRUE(app.PanelOn("CategoryAlphabetsPanel"));
  EXPECT_FALSE(app.play().singleSetMode);
  ExpectShellUsable();
  // Another set can be tried, and the menu's back button leaves for the library.
  ASSERT_TRUE(app.TapInList(kMenu + "LevelAlphabetWizardPanel/Viewport/Content/Set98"));
  app.Step(0.5);
  EXPECT_TRUE(app.PanelOn("CategoryAlphabetsPanel"));
  ASSERT_TRUE(app.Tap(kMenu + "ButtonBack"));
  app.Step(0.5);
  EXPECT_TRUE(app.PanelOn("LibraryPanel"));
  EXPECT_FALSE(app.PanelOn("CategoryAlphabetsPanel"));
}

TEST_F(UnloadableSet, ALevelWhoseSceneDoesNotLoadBringsTheMenuBackAndTheBackKeyWorks) {
  // The level's play button starts at its first set, 97.
  ToMenu();
  ASSERT_TRUE(app.Tap(kFirstRow + "Play"));
  app.Step(0.5);
  EXPECT_TRUE(app.PanelOn("CategoryAlphabetsPanel"));
  EXPECT_FALSE(app.play().libraryMode);
  ExpectShellUsable();
  app.PressBack();
  app.Step(0.5);
  EXPECT_TRUE(app.PanelOn("LibraryPanel"));
}

TEST_F(UnloadableSet, ADailyPlanSetWhoseSceneDoesNotLoadEndsTheRunOnTheLibrary) {
  app.progress().assignedTimeIndex = 1;
  app.progress().parentAssignedSetIds = {97, 1201};
  app.progress().dailyActivitiesDoneIndex = 0;
  app.progress()._dailyExercisesDoneDate = "2026-12-25";
  ASSERT_TRUE(app.Tap("Main:Canvas/HomePanel/DailyActivities"));
  app.Step(1);
  EXPECT_TRUE(app.PanelOn("LibraryPanel"));
  EXPECT_FALSE(app.PanelOn("HomePanel"));
  EXPECT_FALSE(app.play()._dailyExercisesMode);
  EXPECT_EQ(app.progress().dailyActivitiesDoneIndex, 0);  // the plan waits at that set
  ExpectShellUsable();
}

}  // namespace
}  // namespace lumora
