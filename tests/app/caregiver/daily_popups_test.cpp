// The daily-plan popups: every key's message and character, what its okay does and what slides
// back in when it closes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/caregiver/assign_category_manager.h"
#include "app/caregiver/assign_da_time_manager.h"
#include "app/caregiver/assign_daily_activities_manager.h"
#include "app/caregiver/assign_lessons_category_manager.h"
#include "app/caregiver/assign_lessons_levels_manager.h"
#include "app/caregiver/assign_levels_manager.h"
#include "app/core/panel_navigation.h"
#include "app/core/progress.h"
#include "app/motion/moving_ui.h"
#include "app/shell/home_manager.h"
#include "app/shell/library_manager.h"
#include "engine/core/rect_transform.h"
#include "tests/app/caregiver/caregiver_screens.h"

namespace lumora {
namespace {

using testing::Child;
using testing::PopupShown;
using testing::TestApp;
using testing::TextOf;

// The screen a popup opens over.
enum class Under {
  kHome,
  kLibrary,
  kCategory,
  kLevels,
  kTime,
  kPlanner,
  kLessonsCategory,
  kLessonsLevel
};

// What the okay button leaves.
enum class Okay { kJustCloses, kCorner, kLibrary, kLibraryPickersOff, kReassigned };

// One row drives both parameterized tests below: the key picks the popup's content, and the
// remaining fields hold what the tests expect to see. The key also becomes the test's name, so it
// has to be unique in the table and made of letters, digits or underscores, as GoogleTest
// requires.
struct PopupCase {
  const char* key;
  bool lessons;  // the lessons popup, or the exercises one
  const char* message;
  const char* character;
  Under under;
  bool slidesBackIn;  // the close slides the buttons of the screen underneath back in
  Okay okay;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing case is reported by
// its key instead of a dump of the struct's bytes. It has to stay in the same namespace as
// PopupCase for that lookup to work.
void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.key; }

// Messages are compared as whole strings, so a changed comma or full stop fails the row, while the
// character is only a prefix of the sprite's key. Several keys share a message: AssignTime and
// AddSetCount say the same words over different screens, so the Under value is what tells those
// rows apart.
const PopupCase kCases[] = {
    {"AssignDailyExercises", false, "Assign daily exercises in the caregiver section",
     "elephantIdle", Under::kHome, true, Okay::kCorner},
    {"FinishedDailyActivities", false, "Finished today's exercises. Try a few lessons now.",
     "elephantIdle", Under::kHome, true, Okay::kLibrary},
    {"AssignCategory", false, "Select a category to assign exercises", "elephantIdle",
     Under::kCategory, true, Okay::kJustCloses},
    {"AssignLevels", false, "Select atleast a level to assign exercises", "elephantIdle",
     Under::kLevels, true, Okay::kJustCloses},
    {"AssignTime", false, "Select the time for daily exercises", "gorillaIdle", Under::kTime, true,
     Okay::kJustCloses},
    {"AssignedSuccessfully", false, "Exercises assigned. Get them in the library", "penguinHappy",
     Under::kTime, false, Okay::kLibraryPickersOff},
    {"PreviousAssignedCategory", false, "Category already assigned. Press okay to assign again",
     "cheetahIdle", Under::kCategory, true, Okay::kReassigned},
    {"PreviousAssignedLevels", false, "Levels already assigned. Press okay to assign again",
     "cheetahIdle", Under::kLevels, true, Okay::kReassigned},
    {"PreviousAssignedTime", false, "Time already assigned. Press okay to assign again",
     "cheetahIdle", Under::kTime, true, Okay::kReassigned},
    {"PreviousAssignment", false, "Exercises already assigned. New sets are added to them",
     "cheetahIdle", Under::kPlanner, true, Okay::kJustCloses},
    {"AddSetCount", false, "Select the time for daily exercises", "gorillaIdle", Under::kPlanner,
     true, Okay::kJustCloses},
    {"AddLevels", false, "Select atleast a level to assign exercises", "elephantIdle",
     Under::kPlanner, true, Okay::kJustCloses},
    {"AssignDailyLessons", true, "Assign daily lessons in the caregiver section", "elephantIdle",
     Under::kLibrary, true, Okay::kCorner},
    {"FinishedDailyLessons", true, "Finished today's lessons. Try a few exercises now",
     "elephantIdle", Under::kLibrary, true, Okay::kLibrary},
    {"AssignLessonsCategory", true, "Select a category to assign lessons", "gorillaIdle",
     Under::kLessonsCategory, true, Okay::kJustCloses},
    {"AssignLessonsLevel", true, "Select a level to assign lessons", "gorillaIdle",
     Under::kLessonsLevel, true, Okay::kJustCloses},
    {"AssignedLessonsSuccessfully", true, "Lessons assigned. Get them in the library",
     "penguinHappy", Under::kLessonsLevel, false, Okay::kLibraryPickersOff},
    {"PreviousAssignedLessonsCategory", true,
     "Category already assigned. Press okay to assign again", "penguinHappy",
     Under::kLessonsCategory, true, Okay::kReassigned},
    {"PreviousAssignedLessonsLevel", true, "Level already assigned. Press okay to assign again",
     "cheetahIdle", Under::kLessonsLevel, true, Okay::kReassigned},
};

// The switch has no default, which lets compilers warn when a new Under value lacks its panel. The
// empty string after it is reached only by a value outside the enum.
std::string PanelOf(Under under) {
  switch (under) {
    case Under::kHome:
      return "HomePanel";
    case Under::kLibrary:
      return "LibraryPanel";
    case Under::kCategory:
      return "AssignCategoryPanel";
    case Under::kLevels:
      return "AssignLevelsPanel";
    case Under::kTime:
      return "AssignDATimePanel";
    case Under::kPlanner:
      return "AssignDailyActivitiesPanel";
    case Under::kLessonsCategory:
      return "AssignLessonsCategoryPanel";
    case Under::kLessonsLevel:
      return "AssignLessonsLevelPanel";
  }
  return "";
}

// The screen's sliding button that every case checks.
std::string SlidingButton(Under under) {
  // Home is checked by its menu button, the other screens by their back button: kTime gives
  // "Main:Canvas/AssignDATimePanel/ButtonBack".
  return "Main:Canvas/" + PanelOf(under) + (under == Under::kHome ? "/ButtonMenu" : "/ButtonBack");
}

// Compares where the button is now with the resting place its MovingUI reports, allowing less than
// one unit of difference on both axes so that float rounding does not matter. The path must name
// an existing object that carries a MovingUI, because both are dereferenced directly.
bool SlidIn(TestApp& app, const std::string& path) {
  engine::GameObject* go = app.Find(path);
  auto* move = go->Get<MovingUI>();
  const engine::Vec2 at = go->rectTransform()->anchoredPosition;
  return std::abs(at.x - move->inPosition().x) < 1 && std::abs(at.y - move->inPosition().y) < 1;
}

// Shows the screen as the caregiver leaves it for the popup: its buttons slid out.
void ShowUnder(TestApp& app, Under under) {
  switch (under) {
    case Under::kHome:
      // Home needs no opening here, since Start has already brought the child to it.
      app.navigation()._homeManager->MoveOutUI();
      break;
    case Under::kLibrary:
      app.navigation().OpenLibrary();
      app.Step(0.5);
      app.navigation()._libraryManager->MoveOutUI();
      break;
    case Under::kCategory:
    case Under::kLevels:
    case Under::kTime:
      // The three pickers share this setup. The choices are stored before any screen opens, and
      // the screens then open in the order a caregiver meets them: kLevels opens category and
      // levels, kTime opens all three.
      app.progress().assignedCategoryIndex = 4;
      app.progress().assignedLevelsIndices = {0};
      app.navigation().OpenAssignCategory();
      if (under != Under::kCategory) app.navigation().OpenAssignLevels();
      if (under == Under::kTime) app.navigation().OpenAssignDATime();
      app.Step(0.5);
      if (under == Under::kCategory) app.navigation()._assignCategoryManager->MoveOutUI();
      if (under == Under::kLevels) app.navigation()._assignLevelsManager->MoveOutUI();
      if (under == Under::kTime) app.navigation()._assignDaTimeManager->MoveOutUI();
      break;
    case Under::kPlanner:
      app.navigation().OpenAssignDailyActivities();
      app.Step(0.8);
      app.navigation()._assignDailyActivitiesManager->MoveOutUI();
      break;
    case Under::kLessonsCategory:
    case Under::kLessonsLevel:
      // Index 0 is a real choice here, not an empty one, so the level screen opens with a lessons
      // category behind it.
      app.progress().assignedLessonsCategoryIndex = 0;
      app.navigation().OpenAssignLessonsCategory();
      if (under == Under::kLessonsLevel) app.navigation().OpenAssignLessonsLevel();
      app.Step(0.5);
      if (under == Under::kLessonsCategory)
        app.navigation()._assignLessonsCategoryManager->MoveOutUI();
      if (under == Under::kLessonsLevel) app.navigation()._assignLessonsLevelsManager->MoveOutUI();
      break;
  }
  // Gives the buttons time to leave. Without it SlidIn could be true simply because they had not
  // moved yet, and the tests could not credit the popup's close with bringing them back.
  app.Step(0.4);
}

// Both tests build their own TestApp and then call Start before OpenPopup, because the popup has
// to open over a screen whose buttons are already out.
class DailyPopup : public ::testing::TestWithParam<PopupCase> {
 protected:
  std::string Popup() const {
    return GetParam().lessons ? "AssignDailyLessonsPopupPanel" : "AssignDailyExercisesPopupPanel";
  }
  void OpenPopup(TestApp& app) {
    const PopupCase& c = GetParam();
    if (c.lessons) {
      // The open call takes no argument, so the key has to be in this field first. The exercises
      // popup has a field of its own, set the same way below.
      app.navigation()._assignDailyLessonsPopupInfo = c.key;
      app.navigation().OpenAssignDailyLessonsPopupPanel();
    } else {
      app.navigation()._assignDailyExercisesPopupInfo = c.key;
      app.navigation().OpenAssignDailyExercisesPopupPanel();
    }
    // A fatal assertion needs a function returning void, and when it fails it leaves only this
    // helper, not the test that called it.
    ASSERT_TRUE(PopupShown(app, Popup()));
  }
  void Start(TestApp& app, Child& child) {
    child.ReachHome();
    ASSERT_TRUE(testing::CharactersArrived(app));
    // The screen opens before the plan and the lesson are stored below, so its opening runs
    // without them and only the popup's buttons meet them.
    ShowUnder(app, GetParam().under);
    // A plan and a lesson in place, as for the "already assigned" keys.
    app.progress().parentAssignedSetIds = {1201};
    app.progress().parentAssignedLessonLevel = "ssanimals";
  }
};

TEST_P(DailyPopup, SaysItsMessageWithItsCharacterAndItsCloseSlidesTheScreenBackIn) {
  const PopupCase& c = GetParam();
  TestApp app;
  Child child(app);
  Start(app, child);
  OpenPopup(app);
  // The popup is shown with nothing but its key, so this checks that the key alone selects the
  // right text.
  EXPECT_EQ(TextOf(app, "Main:Canvas/" + Popup() + "/Card/InfoText"), c.message);
  auto* image = app.Find("Main:Canvas/" + Popup() + "/Card/AnimImage")->Get<engine::Image>();
  ASSERT_TRUE(image->sprite);
  // Searching backwards from position 0 can match only at the very start, so the result is 0 for a
  // key beginning with the character's name and npos otherwise. Whatever follows the name is
  // ignored, so a particular frame of an animation need not be known here.
  EXPECT_EQ(image->sprite->key.rfind(c.character, 0), 0u) << image->sprite->key;
  ASSERT_TRUE(child.Tap(Popup() + "/Card/CloseButton"));
  app.Step(0.6);
  EXPECT_FALSE(app.PanelOn(Popup()));
  // An equality rather than a plain expectation, so the two success keys are checked too: their
  // buttons must still be out after the close, since their rows say false.
  EXPECT_EQ(SlidIn(app, SlidingButton(c.under)), c.slidesBackIn);
  EXPECT_FALSE(app.progress().parentAssignedSetIds.empty());  // the close changes nothing
  EXPECT_FALSE(app.progress().parentAssignedLessonLevel.empty());
}

TEST_P(DailyPopup, ItsOkayDoesWhatTheKeySays) {
  const PopupCase& c = GetParam();
  TestApp app;
  Child child(app);
  Start(app, child);
  OpenPopup(app);
  ASSERT_TRUE(child.Tap(Popup() + "/Card/Okay"));
  app.Step(0.6);
  EXPECT_FALSE(app.PanelOn(Popup()));
  switch (c.okay) {
    case Okay::kJustCloses:
      // Either sign is enough that the screen underneath is still there: the panel counted as on,
      // or its object active in the hierarchy.
      EXPECT_TRUE(app.PanelOn(PanelOf(c.under)) ||
                  app.Find("Main:Canvas/" + PanelOf(c.under))->activeInHierarchy());
      EXPECT_TRUE(SlidIn(app, SlidingButton(c.under)));
      break;
    case Okay::kCorner:
      EXPECT_TRUE(app.PanelOn("ParentCornerPanel"));
      break;
    case Okay::kLibrary:
      EXPECT_TRUE(app.PanelOn("LibraryPanel"));
      break;
    case Okay::kLibraryPickersOff:
      EXPECT_TRUE(app.PanelOn("LibraryPanel"));
      // These are the six planning screens. Home and the library are left out of the list because
      // okay is meant to end on the library.
      for (Under u : {Under::kCategory, Under::kLevels, Under::kTime, Under::kPlanner,
                      Under::kLessonsCategory, Under::kLessonsLevel}) {
        EXPECT_FALSE(app.PanelOn(PanelOf(u))) << PanelOf(u);
      }
      break;
    case Okay::kReassigned:
      // Only the plan belonging to this popup is checked: a lessons key must empty the lesson
      // level, an exercises key the list of set ids. Start filled both, so an empty value here can
      // come only from the okay.
      if (c.lessons) {
        EXPECT_TRUE(app.progress().parentAssignedLessonLevel.empty());
      } else {
        EXPECT_TRUE(app.progress().parentAssignedSetIds.empty());
      }
      EXPECT_TRUE(app.PanelOn(PanelOf(c.under)));
      EXPECT_TRUE(SlidIn(app, SlidingButton(c.under)));
      break;
  }
}

// The generator names each instance after its key, so one popup can be run alone with a filter.
INSTANTIATE_TEST_SUITE_P(Keys, DailyPopup, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.key); });

// The two prompts: their close button and the back key close the prompt itself, and okay goes
// on to where the caregiver plans.
TEST(AddPrompts, CloseThemselvesAndTheirOkayLeadsToPlanning) {
  struct Case {
    const char* panel;
    // A pointer to member function lets one loop open either prompt on whichever app the current
    // round has built.
    void (PanelNavigation::*open)();
    const char* okayLeadsTo;
  };
  for (const Case& c :
       {Case{"AddDailyLessonsPopupPanel", &PanelNavigation::OpenAddDailyLessonsPopupPanel,
             "ParentCornerPanel"},
        Case{"AddDailyActivitiesPopupPanel", &PanelNavigation::OpenAddDailyActivitiesPopupPanel,
             "AssignDailyActivitiesPanel"}}) {
    // Each way out gets a fresh app, because okay leaves home and would spoil the start of the
    // next round. Two prompts and three ways make six runs.
    for (const char* way : {"CloseButton", "BackKey", "Okay"}) {
      TestApp app;
      Child child(app);
      child.ReachHome();
      ASSERT_TRUE(testing::CharactersArrived(app));
      (app.navigation().*c.open)();
      ASSERT_TRUE(PopupShown(app, c.panel));
      if (std::string(way) == "BackKey") {
        app.PressBack();
      } else {
        // The way doubles as the button's object name, as in
        // "AddDailyLessonsPopupPanel/Card/Okay". Only "BackKey" names no button and takes the
        // branch above.
        ASSERT_TRUE(child.Tap(std::string(c.panel) + "/Card/" + way));
      }
      app.Step(0.8);
      EXPECT_FALSE(app.PanelOn(c.panel)) << c.panel << " " << way;
      if (std::string(way) == "Okay") {
        EXPECT_TRUE(app.PanelOn(c.okayLeadsTo)) << c.panel;
      } else {
        // Closing has to leave the child on home, where the prompt was opened, and not lead on to
        // planning.
        EXPECT_TRUE(app.PanelOn("HomePanel")) << c.panel << " " << way;
      }
    }
  }
}

}  // namespace
}  // namespace lumora
