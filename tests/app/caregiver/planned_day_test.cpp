// A day planned by either planner plays from the home screen's daily tile and from the
// library's, in the run that planned it and after a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/activities/common/set_table.h"
#include "app/core/play_session.h"
#include "app/core/progress.h"
#include "tests/app/caregiver/caregiver_screens.h"

namespace lumora {
namespace {

using testing::CaregiverScreens;
using testing::Child;
using testing::PanelPath;
using testing::PopupShown;
using testing::TapInVerticalList;
using testing::TestApp;
using testing::TextOf;

const char* const kPopup = "AssignDailyExercisesPopupPanel";
const char* const kPlanner = "AssignDailyActivitiesPanel";

// Identify animals, two a day, on the one-screen planner of the parents' corner.
void OnTheOneScreenPlanner(TestApp& app, Child& child) {
  testing::OpenOneScreenPlanner(app, child);
  const std::string panel = PanelPath(kPlanner);
  for (const char* tile : {"Level14", "Amount1"}) {
    ASSERT_TRUE(TapInVerticalList(app, child, panel + "/View/Content/" + tile, panel + "/View"));
  }
  ASSERT_TRUE(child.Tap(panel + "/ButtonAssign"));
}

// The same on the library's three picker screens.
void OnThePickerScreens(TestApp& app, Child& child) {
  testing::ChooseUpToTheAmount(app, child, /*find the picture*/ 4, {/*animals*/ 0});
  testing::TapTile(app, "AssignDATimePanel", /*two a day*/ 1);
  ASSERT_TRUE(child.Tap(PanelPath("AssignDATimePanel") + "/ButtonDone"));
}

// From the home screen, to the daily tile and onto it.
void TheHomeTile(TestApp&, Child&) {}
void TheLibraryTile(TestApp& app, Child& child) {
  ASSERT_TRUE(child.Tap("HomePanel/Library"));
  app.Step(0.6);
}

struct Way {
  const char* name;
  void (*plan)(TestApp&, Child&);
  void (*toTile)(TestApp&, Child&);
  const char* tile;
};

void PrintTo(const Way& w, std::ostream* os) { *os << w.name; }

const Way kWays[] = {
    {"OneScreenPlannerHomeTile", OnTheOneScreenPlanner, TheHomeTile, "HomePanel/DailyActivities"},
    {"OneScreenPlannerLibraryTile", OnTheOneScreenPlanner, TheLibraryTile,
     "LibraryPanel/DailyExercises"},
    {"PickerScreensHomeTile", OnThePickerScreens, TheHomeTile, "HomePanel/DailyActivities"},
    {"PickerScreensLibraryTile", OnThePickerScreens, TheLibraryTile, "LibraryPanel/DailyExercises"},
};

class PlannedDay : public CaregiverScreens, public ::testing::WithParamInterface<Way> {
 protected:
  // From home: the tile shows open, and a press starts the plan at its first set; the back
  // key leaves the set without moving the plan on.
  void PlaysFromTheTile(TestApp& app, Child& child, const std::vector<int>& plan) {
    GetParam().toTile(app, child);
    engine::GameObject* tile = app.Find(PanelPath(GetParam().tile));
    ASSERT_TRUE(tile);
    EXPECT_FALSE(testing::Greyed(app, PanelPath(GetParam().tile) + "/Face")) << "shows greyed";
    ASSERT_TRUE(child.Tap(GetParam().tile));
    const auto scene = SceneForSet(plan[0]);
    ASSERT_TRUE(scene);
    child.WaitForScene(std::string(*scene));
    EXPECT_EQ(app.play().setNumber, plan[0]);
    EXPECT_TRUE(app.play()._dailyExercisesMode);
    EXPECT_FALSE(app.PanelOn(kPopup));
    child.PressBack();
    ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(std::string(*scene)); }, 3));
    EXPECT_EQ(app.progress().parentAssignedSetIds, plan);
    EXPECT_EQ(app.progress().dailyActivitiesDoneIndex, 0);
  }
};

TEST_P(PlannedDay, PlaysFromItsDailyTileInTheRunThatPlannedItAndAfterARestart) {
  std::vector<int> plan;
  {
    TestApp app({1920, 1080}, dir);
    Child child(app);
    child.ReachHome();
    GetParam().plan(app, child);
    ASSERT_TRUE(PopupShown(app, kPopup));
    EXPECT_EQ(TextOf(app, PanelPath(kPopup) + "/Card/InfoText"),
              "Exercises assigned. Get them in the library");
    ASSERT_TRUE(child.Tap(std::string(kPopup) + "/Card/Okay"));
    app.Step(0.6);
    ASSERT_TRUE(app.PanelOn("LibraryPanel"));
    plan = app.progress().parentAssignedSetIds;
    ASSERT_EQ(plan.size(), 2u);
    ASSERT_TRUE(child.Tap("LibraryPanel/ButtonBack"));
    app.Step(0.6);
    ASSERT_TRUE(app.PanelOn("HomePanel"));
    PlaysFromTheTile(app, child, plan);
  }
  TestApp again({1920, 1080}, dir);
  Child child(again);
  child.ReachHome();
  EXPECT_EQ(again.progress().parentAssignedSetIds, plan);
  PlaysFromTheTile(again, child, plan);
}

INSTANTIATE_TEST_SUITE_P(Ways, PlannedDay, ::testing::ValuesIn(kWays),
                         [](const auto& info) { return std::string(info.param.name); });

// The library's pickers hold a plan of the one-screen planner as their own: every tap is
// answered with "already assigned", and closing that popup keeps the plan playable.
TEST_F(CaregiverScreens, TheLibraryPickersKeepAOneScreenPlanUntilTheCaregiverAssignsAgain) {
  TestApp app({1920, 1080}, dir);
  Child child(app);
  child.ReachHome();
  OnTheOneScreenPlanner(app, child);
  ASSERT_TRUE(PopupShown(app, kPopup));
  ASSERT_TRUE(child.Tap(std::string(kPopup) + "/Card/Okay"));
  app.Step(0.6);
  const std::vector<int> plan = app.progress().parentAssignedSetIds;
  ASSERT_EQ(plan.size(), 2u);
  ASSERT_TRUE(child.Tap("LibraryPanel/ButtonBack"));
  app.Step(0.6);

  testing::OpenExercisePlanning(app, child);
  testing::TapTile(app, "AssignCategoryPanel", 4);
  ASSERT_TRUE(PopupShown(app, kPopup));
  EXPECT_EQ(TextOf(app, PanelPath(kPopup) + "/Card/InfoText"),
            "Category already assigned. Press okay to assign again");
  ASSERT_TRUE(child.Tap(std::string(kPopup) + "/Card/CloseButton"));
  app.Step(0.6);
  EXPECT_FALSE(testing::TileMarked(app, "AssignCategoryPanel", 4));
  ASSERT_TRUE(child.Tap(PanelPath("AssignCategoryPanel") + "/ButtonBack"));
  app.Step(0.6);
  EXPECT_EQ(app.progress().parentAssignedSetIds, plan);

  ASSERT_TRUE(app.PanelOn("LibraryPanel"));
  ASSERT_TRUE(child.Tap("LibraryPanel/DailyExercises"));
  const auto scene = SceneForSet(plan[0]);
  ASSERT_TRUE(scene);
  child.WaitForScene(std::string(*scene));
  EXPECT_EQ(app.play().setNumber, plan[0]);
}

}  // namespace
}  // namespace lumora
