// The caregiver picks the daily lesson on two picker screens, by taps, from the library.
#include <gtest/gtest.h>

#include <string>

#include "app/core/lesson_launcher.h"
#include "app/core/panel_navigation.h"
#include "app/core/progress.h"
#include "app/store/save_system.h"
#include "tests/app/caregiver/caregiver_screens.h"

namespace lumora {
namespace {

using testing::CaregiverScreens;
using testing::Child;
using testing::Greyed;
using testing::OpenLessonPlanning;
using testing::PanelPath;
using testing::PopupShown;
using testing::TapTile;
using testing::TestApp;
using testing::TextOf;
using testing::TileMarked;

// These names are used in two forms: bare for PanelOn and TapTile, and through PanelPath when a
// button or child inside the panel is wanted.
const char* const kCategory = "AssignLessonsCategoryPanel";
const char* const kLevel = "AssignLessonsLevelPanel";
const char* const kPopup = "AssignDailyLessonsPopupPanel";
// Tile positions on the category screen. Progress stores the same numbers in
// assignedLessonsCategoryIndex, so reordering the tiles changes both the taps and the expected
// values.
constexpr int kSlideshows = 0, kGoodManners = 1;
// Counted among the slideshows' levels, so it has this meaning only while that category is chosen.
constexpr int kAnimals = 1;  // "ssanimals"

// A failed ASSERT here leaves only this helper. The test is marked as failed but runs on, so later
// failures may just be the result of the first tap that missed.
void Press(TestApp& app, Child& child, const std::string& path) {
  ASSERT_TRUE(child.Tap(path));
  app.Frame();
}

// Returns with the level screen up and a further 0.3 s run, so that callers can go straight to its
// tiles.
void ChooseTheCategory(TestApp& app, Child& child, int category) {
  OpenLessonPlanning(app, child);
  TapTile(app, kCategory, category);
  Press(app, child, PanelPath(kCategory) + "/ButtonAssignLevel");
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn(kLevel); }, 1));
  app.Step(0.3);
}

// Category and level, Done: the lesson is assigned and the popup says so.
void AssignAnimals(TestApp& app, Child& child) {
  ChooseTheCategory(app, child, kSlideshows);
  // Greyed is a look and not a block: pressing Done with no level chosen still gets an answer, a
  // popup asking for the level.
  EXPECT_TRUE(Greyed(app, PanelPath(kLevel) + "/ButtonDone"));
  TapTile(app, kLevel, kAnimals);
  EXPECT_FALSE(Greyed(app, PanelPath(kLevel) + "/ButtonDone"));
  Press(app, child, PanelPath(kLevel) + "/ButtonDone");
  ASSERT_TRUE(PopupShown(app, kPopup));
}

// Two runs share one dir. The inner block destroys the first app, so the second can know the
// lesson only from what was stored.
TEST_F(CaregiverScreens, ALessonPickedByTapsIsStoredAndOpensFromTheDailyLessonsTile) {
  {
    TestApp app({1920, 1080}, dir);
    Child child(app);
    child.ReachHome();
    ChooseTheCategory(app, child, kSlideshows);
    EXPECT_EQ(app.Find(PanelPath(kLevel) + "/View/Content")->childCount(), 14u);
    TapTile(app, kLevel, kAnimals);
    EXPECT_TRUE(app.DrawFrame());
    Press(app, child, PanelPath(kLevel) + "/ButtonDone");
    EXPECT_EQ(app.progress().parentAssignedLessonLevel, "ssanimals");
    // Read from disk while the app still runs and before the popup is answered: Done itself must
    // save, not Okay or the shutdown.
    auto stored = SaveSystem::LoadPlayer(SaveSystem::PlayerFile(dir));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->parentAssignedLessonLevel, "ssanimals");
    ASSERT_TRUE(PopupShown(app, kPopup));
    EXPECT_EQ(TextOf(app, PanelPath(kPopup) + "/Card/InfoText"),
              "Lessons assigned. Get them in the library");
    EXPECT_TRUE(app.DrawFrame());
    Press(app, child, PanelPath(kPopup) + "/Card/Okay");
    app.Step(0.6);
    // Okay on the success popup closes both pickers. On the popup that asks for a missing choice
    // it closes the popup alone, and the picker stays in use.
    EXPECT_TRUE(app.PanelOn("LibraryPanel"));
    EXPECT_FALSE(app.PanelOn(kCategory));
    EXPECT_FALSE(app.PanelOn(kLevel));
  }
  TestApp app({1920, 1080}, dir);
  EXPECT_EQ(app.progress().parentAssignedLessonLevel, "ssanimals");
  Child child(app);
  child.ReachHome();
  app.StandInScene("Slideshow");
  ASSERT_TRUE(child.Tap("HomePanel/Library"));
  app.Step(0.6);
  Press(app, child, "LibraryPanel/DailyLessons");
  ASSERT_TRUE(app.StepUntil([&] { return app.SceneLoaded("Slideshow"); }, 3));
  // The stored keyword is "ssanimals", while the launcher holds the category without the leading
  // "ss".
  EXPECT_EQ(app.lessons().slideshowCategory, "animals");
}

TEST_F(CaregiverScreens, TheLessonNextButtonsAskForWhatIsMissingAndTheMarksStayOnReturn) {
  TestApp app({1920, 1080}, dir);
  Child child(app);
  child.ReachHome();
  OpenLessonPlanning(app, child);
  EXPECT_EQ(app.Find(PanelPath(kCategory) + "/View/Content")->childCount(), 2u);
  Press(app, child, PanelPath(kCategory) + "/ButtonAssignLevel");
  ASSERT_TRUE(PopupShown(app, kPopup));
  // One popup panel serves several messages, so PopupShown cannot tell them apart; this key says
  // which one was asked for.
  EXPECT_EQ(app.navigation()._assignDailyLessonsPopupInfo, "AssignLessonsCategory");
  ASSERT_TRUE(testing::CharactersArrived(app));
  app.PressBack();  // the popup alone
  app.Step(0.6);
  EXPECT_FALSE(app.PanelOn(kPopup));
  ASSERT_TRUE(app.PanelOn(kCategory));
  TapTile(app, kCategory, kGoodManners);
  EXPECT_TRUE(app.DrawFrame());
  Press(app, child, PanelPath(kCategory) + "/ButtonAssignLevel");
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn(kLevel); }, 1));
  app.Step(0.3);
  // Four levels here against fourteen for the slideshows: the content follows the category chosen
  // on the screen before.
  EXPECT_EQ(app.Find(PanelPath(kLevel) + "/View/Content")->childCount(), 4u);
  Press(app, child, PanelPath(kLevel) + "/ButtonDone");
  ASSERT_TRUE(PopupShown(app, kPopup));
  EXPECT_EQ(app.navigation()._assignDailyLessonsPopupInfo, "AssignLessonsLevel");
  Press(app, child, PanelPath(kPopup) + "/Card/Okay");
  app.Step(0.6);
  TapTile(app, kLevel, 2);
  TapTile(app, kLevel, 3);  // one level: the new tap takes the choice
  EXPECT_FALSE(TileMarked(app, kLevel, 2));
  EXPECT_TRUE(TileMarked(app, kLevel, 3));

  // Back to the category and on again, in one run: both marks stay.
  Press(app, child, PanelPath(kLevel) + "/ButtonBack");
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn(kCategory); }, 1));
  app.Step(0.3);
  // The marks must survive leaving the screen although nothing is assigned yet; they come from the
  // choice made in this run.
  EXPECT_TRUE(TileMarked(app, kCategory, kGoodManners));
  Press(app, child, PanelPath(kCategory) + "/ButtonAssignLevel");
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn(kLevel); }, 1));
  app.Step(0.3);
  EXPECT_TRUE(TileMarked(app, kLevel, 3));
  // The back key, one screen at a time, to the library; on the way a new category forgets
  // the level.
  app.PressBack();
  app.Step(0.6);
  ASSERT_TRUE(app.PanelOn(kCategory));
  app.Step(0.3);
  TapTile(app, kCategory, kSlideshows);
  // Level 3 belonged to good manners. Moving the category from 1 to 0 therefore resets the level
  // to -1, which stands for no choice.
  EXPECT_EQ(app.progress().assignedLessonsCategoryIndex, kSlideshows);
  EXPECT_EQ(app.progress().assignedLessonsLevelsIndex, -1);
  app.PressBack();
  app.Step(0.6);
  EXPECT_FALSE(app.PanelOn(kCategory));
  EXPECT_TRUE(app.PanelOn("LibraryPanel"));
  // Done was never pressed with a level chosen, so browsing and marking alone must leave no
  // assignment behind.
  EXPECT_EQ(app.progress().parentAssignedLessonLevel, "");
}

// With a lesson assigned, a screen's tile and its next or done button answer with the
// screen's popup; okay takes back what the screen says, at once and for good.
struct LockedCase {
  const char* name;
  const char* panel;
  // The button's bare name; the test joins it to the panel's path.
  const char* next;
  // The value expected in _assignDailyLessonsPopupInfo when this screen refuses a change.
  const char* key;
  bool keepsCategory;
};

// GoogleTest finds this by argument lookup and prints the name in failure messages instead of the
// struct's raw bytes.
void PrintTo(const LockedCase& c, std::ostream* os) { *os << c.name; }

// Starting from category 0 and level 1, Okay on the level screen gives 0 and -1, while on the
// category screen it gives -1 and -1. The last field carries that difference.
const LockedCase kLocked[] = {
    {"Level", kLevel, "ButtonDone", "PreviousAssignedLessonsLevel", true},
    {"Category", kCategory, "ButtonAssignLevel", "PreviousAssignedLessonsCategory", false},
};

// The first base supplies the screens' setup and the dir, the second supplies GetParam, which
// TEST_P needs.
class LockedLessonPicker : public CaregiverScreens,
                           public ::testing::WithParamInterface<LockedCase> {};

TEST_P(LockedLessonPicker, AnswersWithItsPopupAndOkayReassignsForGood) {
  const LockedCase& c = GetParam();
  {
    TestApp app({1920, 1080}, dir);
    Child child(app);
    child.ReachHome();
    AssignAnimals(app, child);
    // The close button keeps the assignment; the level screen stays with its buttons out.
    Press(app, child, PanelPath(kPopup) + "/Card/CloseButton");
    app.Step(0.6);
    EXPECT_EQ(app.progress().parentAssignedLessonLevel, "ssanimals");
    // A level tile answers; the popup's close slides the buttons back in.
    TapTile(app, kLevel, 0);
    ASSERT_TRUE(PopupShown(app, kPopup));
    // This part runs for both cases, so the key is the level screen's own and not c.key.
    EXPECT_EQ(app.navigation()._assignDailyLessonsPopupInfo, "PreviousAssignedLessonsLevel");
    Press(app, child, PanelPath(kPopup) + "/Card/CloseButton");
    app.Step(0.6);
    // Assigning ends on the level screen, so only the category case has to walk back one screen.
    if (std::string(c.panel) == kCategory) {
      Press(app, child, PanelPath(kLevel) + "/ButtonBack");
      ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn(kCategory); }, 1));
    }
    app.Step(0.3);
    // The order matters: the tile round closes its popup with the back key, while the next round
    // leaves its popup open for the Okay after the loop.
    for (const bool onTile : {true, false}) {
      if (onTile) {
        TapTile(app, c.panel, 0);
      } else {
        Press(app, child, PanelPath(c.panel) + "/" + c.next);
      }
      ASSERT_TRUE(PopupShown(app, kPopup)) << (onTile ? "tile" : "next");
      EXPECT_EQ(app.navigation()._assignDailyLessonsPopupInfo, c.key);
      EXPECT_EQ(app.progress().assignedLessonsCategoryIndex, kSlideshows);
      // On the level screen the tapped tile is 0 and the assigned one is 1, so an index still at 1
      // shows that the tap changed nothing.
      EXPECT_EQ(app.progress().assignedLessonsLevelsIndex, kAnimals);
      if (onTile) {
        ASSERT_TRUE(testing::CharactersArrived(app));
        app.PressBack();
        app.Step(0.6);
        EXPECT_FALSE(app.PanelOn(kPopup));
        ASSERT_TRUE(app.PanelOn(c.panel));
      }
    }
    Press(app, child, PanelPath(kPopup) + "/Card/Okay");
    app.Step(0.6);
    EXPECT_EQ(app.progress().parentAssignedLessonLevel, "");
    EXPECT_EQ(app.progress().assignedLessonsLevelsIndex, -1);
    EXPECT_EQ(app.progress().assignedLessonsCategoryIndex, c.keepsCategory ? kSlideshows : -1);
    EXPECT_TRUE(Greyed(app, PanelPath(c.panel) + "/" + c.next));
    EXPECT_FALSE(TileMarked(app, c.panel, c.keepsCategory ? kAnimals : kSlideshows));
    TapTile(app, c.panel, 0);  // the screen takes choices again
    EXPECT_TRUE(TileMarked(app, c.panel, 0));
  }
  // The first app is gone by now, so an empty keyword here means that Okay also cleared the stored
  // one.
  TestApp again({1920, 1080}, dir);
  EXPECT_EQ(again.progress().parentAssignedLessonLevel, "");
}

// The name becomes the end of the test's name, as in "/Level", so each must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Screens, LockedLessonPicker, ::testing::ValuesIn(kLocked),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CaregiverScreens, ALessonKeywordNoLessonKnowsLeavesTheLibraryUsable) {
  {
    TestApp app({1920, 1080}, dir);
    // Saved through progress itself, so the second run loads the unknown keyword just as it would
    // a real one.
    app.progress().parentAssignedLessonLevel = "ssdinosaurs";
    app.progress().SaveData();
  }
  TestApp app({1920, 1080}, dir);
  Child child(app);
  child.ReachHome();
  ASSERT_TRUE(child.Tap("HomePanel/Library"));
  app.Step(0.6);
  Press(app, child, "LibraryPanel/DailyLessons");
  // A full second passes, so a lesson that opened late would also be noticed.
  app.Step(1);
  EXPECT_TRUE(app.PanelOn("LibraryPanel"));
  // The library's buttons are back: its back button answers.
  ASSERT_TRUE(child.Tap("LibraryPanel/ButtonBack"));
  app.Step(0.6);
  EXPECT_TRUE(app.PanelOn("HomePanel"));
}

}  // namespace
}  // namespace lumora
