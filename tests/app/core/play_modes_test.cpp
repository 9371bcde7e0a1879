/*
 * Checks the three ways to play sets: one set from a menu, a level played set by set, and the
 * daily run through an assigned plan. A test sets the mode's flag or plan, makes the open call and
 * runs a frame so that the scene loads. It then wins with FinishActivitySet or leaves with
 * CloseActivitySet, and looks at the set number, the panels, the flags and the sent messages. Each
 * mode decides differently what follows a win: the menu, the next set of the level, or the next
 * entry of the plan.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/day_stamp.h"
#include "app/core/game_manager.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using Strings = std::vector<std::string>;

// The main scene with the identify-animals scenes stood in by empty ones.
class PlayModes : public ::testing::Test {
 protected:
  PlayModes() {
    app.StandInScene("IdentifyAnimals1");
    app.StandInScene("IdentifyAnimals2");
    app.StandInScene("IdentifyFruitsVegetables1");
    app.StandInScene("Matching3");
    // This menu is open at the start, so that a return to it can be told from a return to the
    // library.
    app.gm().OpenCategoryIdentifyNounsPanel();
    app.ClearSent();
  }
  GameManager& gm() { return app.gm(); }
  // The flag goes up before the call, as the mode's callers do it here, and the frame lets the
  // scene load.
  void Open(int id) {
    gm().singleSetMode = true;
    gm().OpenSetSingleMode(id, "identifynouns");
    app.Frame();
  }
  testing::TestApp app;
};

TEST_F(PlayModes, ASingleSetOpensItsSceneAndReturnsToItsMenu) {
  Open(1203);
  EXPECT_TRUE(app.SceneLoaded("IdentifyAnimals1"));
  EXPECT_EQ(gm().setNumber, 1203);
  EXPECT_FALSE(app.PanelOn("CategoryIdentifyNounsPanel"));
  // The main scene's event system is off while a set is open and must come back on when the set
  // ends.
  EXPECT_FALSE(gm().eventSystem->activeSelf());
  gm().FinishActivitySet("IdentifyAnimals1");
  app.Frame();
  EXPECT_FALSE(app.SceneLoaded("IdentifyAnimals1"));
  EXPECT_TRUE(app.PanelOn("CategoryIdentifyNounsPanel"));
  EXPECT_TRUE(gm().eventSystem->activeSelf());
  EXPECT_FALSE(gm().singleSetMode);
  EXPECT_TRUE(app.sent().empty());  // single sets send no "_SetId:"
}

TEST_F(PlayModes, ACategoryKeyOutsideTheElevenReturnsToTheLibrary) {
  gm().singleSetMode = true;
  // The keys used elsewhere look like "identifynouns"; this one matches no category, so the
  // current category ends up empty and closing has no menu to go back to.
  gm().OpenSetSingleMode(1201, "Animals");
  app.Frame();
  EXPECT_EQ(gm().currentCategory, "");
  gm().CloseActivitySet("IdentifyAnimals1");
  EXPECT_TRUE(app.PanelOn("LibraryPanel"));
}

TEST_F(PlayModes, ASecondLaunchWhileASetIsLoadingOrOpenIsIgnored) {
  gm().singleSetMode = true;
  gm().OpenSetSingleMode(1201, "identifynouns");
  gm().OpenSetSingleMode(1202, "identifynouns");  // the same frame: still loading
  app.Frame();
  gm().OpenSetSingleMode(1262, "identifynouns");  // open
  app.Frame();
  EXPECT_EQ(gm().setNumber, 1201);
  EXPECT_FALSE(app.SceneLoaded("IdentifyFruitsVegetables1"));
  // The main scene and the one set from the first call.
  EXPECT_EQ(app.scenes().scenes().size(), 2u);
}

TEST_F(PlayModes, ASetWithoutASceneOpensNothingAndLeavesTheShellUsable) {
  gm().singleSetMode = true;
  gm().OpenSetSingleMode(1595, "matching");  // colour and size: no scene plays it
  app.Frame();
  EXPECT_EQ(app.scenes().scenes().size(), 1u);
  // The set number must not change for a set that cannot be opened, and the single flag raised
  // above is taken down again.
  EXPECT_NE(gm().setNumber, 1595);
  EXPECT_TRUE(gm().eventSystem->activeSelf());
  EXPECT_TRUE(gm().MainCamera->activeSelf());
  EXPECT_TRUE(app.PanelOn("CategoryMatchingPanel"));
  EXPECT_FALSE(gm().singleSetMode);
}

TEST_F(PlayModes, LevelPlayStartsAtTheFirstSetNotDoneAndSendsOneSetId) {
  // Sets 1201 and 1202 are done, so play starts at 1203, the first one left.
  gm().doneSetIds = {1201, 1202};
  gm().libraryMode = true;
  gm().OpenSetLibraryMode("inIdentifyAnimals", "identifynouns");
  app.Frame();
  EXPECT_EQ(gm().setNumber, 1203);
  EXPECT_EQ(app.sent(), Strings{"_SetId:1203"});
  gm().doneSetIds.push_back(1204);  // Next still opens the fourth, done or not
  gm().FinishActivitySet("IdentifyAnimals1");
  app.Frame();
  // Next moves by position in the level and does not look at the done list, so 1204 opens although
  // it was just marked done.
  EXPECT_EQ(gm().setNumber, 1204);
  EXPECT_TRUE(gm().libraryMode);
  // Only the start of level play sends a set id; moving on to 1204 adds none.
  EXPECT_EQ(app.sent(), Strings{"_SetId:1203"});
}

TEST_F(PlayModes, NextAfterALevelsLastSetReturnsToTheMenu) {
  // A level of two sets puts its end within reach: the first win moves from 1219 to 1220, the
  // second finds no set after it.
  gm().levelSetsInfoList.push_back({"shortLevel", {1219, 1220}});
  gm().libraryMode = true;
  gm().OpenSetLibraryMode("shortLevel", "identifynouns");
  app.Frame();
  gm().FinishActivitySet("IdentifyAnimals1");
  app.Frame();
  EXPECT_EQ(gm().setNumber, 1220);
  gm().FinishActivitySet("IdentifyAnimals1");
  app.Frame();
  EXPECT_FALSE(gm().libraryMode);
  EXPECT_TRUE(app.PanelOn("CategoryIdentifyNounsPanel"));
  EXPECT_EQ(app.scenes().scenes().size(), 1u);
}

TEST_F(PlayModes, ALevelAllDoneOpensItsLastSet) {
  // The level is made of the 60 ids 1201 to 1260. With none left to start at, the last one opens
  // instead of nothing.
  for (int id = 1201; id <= 1260; ++id) gm().doneSetIds.push_back(id);
  gm().libraryMode = true;
  gm().OpenSetLibraryMode("inIdentifyAnimals", "identifynouns");
  app.Frame();
  EXPECT_EQ(gm().setNumber, 1260);
}

TEST_F(PlayModes, AnUnknownLevelOpensNothingAndClearsLevelMode) {
  gm().libraryMode = true;
  gm().OpenSetLibraryMode("noSuchLevel", "identifynouns");
  app.Frame();
  EXPECT_FALSE(gm().libraryMode);
  EXPECT_EQ(app.scenes().scenes().size(), 1u);
  EXPECT_TRUE(app.sent().empty());
}

TEST_F(PlayModes, WithLevelAndSingleFlagsBothSetLeavingTakesTheLevelPath) {
  gm().libraryMode = true;
  gm().singleSetMode = true;
  gm().OpenSetLibraryMode("inIdentifyAnimals", "identifynouns");
  app.Frame();
  gm().CloseActivitySet("IdentifyAnimals1");
  // Leaving takes down the level flag only. The single flag is still up, which shows that the
  // level mode is looked at first.
  EXPECT_FALSE(gm().libraryMode);
  EXPECT_TRUE(gm().singleSetMode);
}

class DailyRun : public PlayModes {
 protected:
  // The day is fixed so that the stored date can be compared with a known text. The plan has five
  // entries to fit time index 3, and the position starts at the first.
  DailyRun() {
    SetTodayForTests("2026-12-26");
    gm().assignedTimeIndex = 3;
    gm().parentAssignedSetIds = {1201, 1205, 1262, 1210, 1263};
    gm().dailyActivitiesDoneIndex = 0;
  }
  void Win() {
    // The main scene comes first in the list, so the last one is the set being played. The frame
    // then closes it and loads the next.
    gm().FinishActivitySet(app.scenes().scenes().back()->name());
    app.Frame();
  }
};

TEST_F(DailyRun, LeavingTheSecondSetEndsTheRunWithoutAdvancing) {
  gm().OpenDailyExercises();
  app.Frame();
  EXPECT_FALSE(gm().mainCanvas->activeSelf());
  // The date is stored when the run is opened, not when it is finished.
  EXPECT_EQ(gm()._dailyExercisesDoneDate, "2026-12-26");
  Win();
  EXPECT_EQ(gm().setNumber, 1205);
  EXPECT_EQ(gm().dailyActivitiesDoneIndex, 1);
  gm().CloseActivitySet("IdentifyAnimals1");  // back on the second set
  app.Frame();
  EXPECT_FALSE(gm()._dailyExercisesMode);
  EXPECT_TRUE(app.PanelOn("LibraryPanel"));
  // Winning 1201 moved the position from 0 to 1; leaving 1205 keeps it there, so opening the run
  // again below resumes at 1205.
  EXPECT_EQ(gm().dailyActivitiesDoneIndex, 1);

  app.ClearSent();
  gm().OpenDailyExercises();
  app.Frame();
  EXPECT_EQ(gm().setNumber, 1205);
  // A search from position 0 backwards can only match at the start, so this asks that no message
  // begins with "_SetId:".
  for (const auto& text : app.sent()) EXPECT_EQ(text.rfind("_SetId:", 0), std::string::npos);
}

TEST_F(DailyRun, WinningTheLastSetEmptiesThePlanAndEndsOnTheLibrary) {
  gm().OpenDailyExercises();
  app.Frame();
  for (int i = 0; i < 5; ++i) Win();
  EXPECT_TRUE(gm().parentAssignedSetIds.empty());
  // After the fifth win the position goes back to 0 along with the emptied plan, and does not stay
  // at 5.
  EXPECT_EQ(gm().dailyActivitiesDoneIndex, 0);
  EXPECT_FALSE(gm()._dailyExercisesMode);
  EXPECT_TRUE(app.PanelOn("LibraryPanel"));
  EXPECT_FALSE(app.PanelOn("HomePanel"));
  EXPECT_TRUE(gm().mainCanvas->activeSelf());
  EXPECT_EQ(app.scenes().scenes().size(), 1u);
}

TEST_F(DailyRun, APlanEntryWithoutASceneIsPassedOver) {
  gm().parentAssignedSetIds = {1201, 1600, 1262};
  gm().OpenDailyExercises();
  app.Frame();
  Win();
  EXPECT_EQ(gm().setNumber, 1262);
  // The entry passed over counts as well: one win takes the position from 0 past 1600 at 1 to 1262
  // at 2.
  EXPECT_EQ(gm().dailyActivitiesDoneIndex, 2);
}

}  // namespace
}  // namespace lumora
