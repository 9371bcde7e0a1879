// The caregiver's screens, reached by pointer from home and compared with their reference
// pictures at both screen sizes.
#include "tests/app/caregiver/caregiver_screens.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/screens/screen_tour.h"

namespace lumora {
namespace {

using testing::PanelPath;
using testing::ScreenTour;
using testing::TapTile;

// Adds nothing to ScreenTour but a suite name, which the size list at the end binds to. Each test
// at each size gets its own app, so no test sees what another one opened or assigned.
class CaregiverScreens : public ScreenTour {};

TEST_P(CaregiverScreens, CornerGateServicesAndVideos) {
  // An ASSERT inside ReachHome returns from ReachHome alone; this wrapper is what ends the test
  // when home was not reached.
  ASSERT_NO_FATAL_FAILURE(ReachHome());
  ASSERT_TRUE(Open("HomePanel/ParentCorner", "ParentCornerPanel"));
  ExpectScreen("caregiver-corner");
  ASSERT_TRUE(Open("ParentCornerPanel/Services", "ParentLockPanel"));
  ExpectScreen("caregiver-gate");
  ASSERT_TRUE(Open("ParentLockPanel/Card/Answer", "ServicesPanel"));
  ExpectScreen("caregiver-services");
  child.PressBack();
  ASSERT_TRUE(WaitForPanel("ParentCornerPanel"));
  // The other taps in this test follow an ExpectScreen, whose settle lets a second of app time
  // pass. No picture is taken after the back press, so the pause is made by hand.
  app.Step(0.6);
  ASSERT_TRUE(Open("ParentCornerPanel/Resources", "DMListPanel"));
  ExpectScreen("caregiver-videos");
}

TEST_P(CaregiverScreens, PickerPlannerAndItsPopup) {
  ASSERT_NO_FATAL_FAILURE(ReachHome());
  testing::OpenExercisePlanning(app, child);
  ExpectScreen("planner-category");
  TapTile(app, "AssignCategoryPanel", 1);
  ASSERT_TRUE(Open(PanelPath("AssignCategoryPanel") + "/ButtonAssignLevel", "AssignLevelsPanel"));
  // Tapped before the picture, so planner-levels and planner-amount show the page after a choice,
  // while planner-category is taken before this test taps a tile.
  TapTile(app, "AssignLevelsPanel", 1);
  ExpectScreen("planner-levels");
  ASSERT_TRUE(Open(PanelPath("AssignLevelsPanel") + "/ButtonAssignTime", "AssignDATimePanel"));
  TapTile(app, "AssignDATimePanel", 1);
  ExpectScreen("planner-amount");
  ASSERT_TRUE(
      Open(PanelPath("AssignDATimePanel") + "/ButtonDone", "AssignDailyExercisesPopupPanel"));
  ExpectScreen("planner-assigned-popup");
}

TEST_P(CaregiverScreens, LessonPlannerAndItsPopup) {
  ASSERT_NO_FATAL_FAILURE(ReachHome());
  testing::OpenLessonPlanning(app, child);
  ExpectScreen("lesson-planner-category");
  TapTile(app, "AssignLessonsCategoryPanel", 1);
  ASSERT_TRUE(Open(PanelPath("AssignLessonsCategoryPanel") + "/ButtonAssignLevel",
                   "AssignLessonsLevelPanel"));
  TapTile(app, "AssignLessonsLevelPanel", 1);
  ExpectScreen("lesson-planner-level");
  // This planner has no amount page: Done on the level page leads straight to the popup.
  ASSERT_TRUE(
      Open(PanelPath("AssignLessonsLevelPanel") + "/ButtonDone", "AssignDailyLessonsPopupPanel"));
  ExpectScreen("lesson-planner-assigned-popup");
}

TEST_P(CaregiverScreens, OneScreenPlannerAndItsPopup) {
  ASSERT_NO_FATAL_FAILURE(ReachHome());
  testing::OpenOneScreenPlanner(app, child);
  ExpectScreen("one-screen-planner");
  // No tile is tapped here; the button assigns what the planner shows on opening. The popup is the
  // same panel the exercise planner ends on, but it has its own reference name.
  ASSERT_TRUE(Open("AssignDailyActivitiesPanel/ButtonAssign", "AssignDailyExercisesPopupPanel"));
  ExpectScreen("one-screen-planner-popup");
}

INSTANTIATE_TEST_SUITE_P(Sizes, CaregiverScreens, ::testing::ValuesIn(testing::kLayoutSizes),
                         testing::SizeParamName());

}  // namespace
}  // namespace lumora
