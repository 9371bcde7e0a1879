// The caregiver plans the day's games on the three picker screens, by taps, from the library.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/day_stamp.h"
#include "app/core/panel_navigation.h"
#include "app/core/play_session.h"
#include "app/core/progress.h"
#include "app/store/save_system.h"
#include "tests/app/caregiver/caregiver_screens.h"

namespace lumora {
namespace {

using testing::CaregiverScreens;
using testing::Child;
using testing::Greyed;
using testing::OpenExercisePlanning;
using testing::PanelPath;
using testing::PopupShown;
using testing::TapTile;
using testing::TestApp;
using testing::TextOf;
using testing::TileMarked;

constexpr int kFindThePicture = 4;  // its levels: Animals, Fruits and vegetables, Vehicles
// Tile positions in that category's level list. The same numbers are stored in
// assignedLevelsIndices, so they serve both for tapping and for comparing.
constexpr int kAnimals = 0, kVehicles = 2;
// The position of the amount tile, not the amount: tile 2 gives a plan of three sets.
constexpr int kThreeADay = 2;

const char* const kCategory = "AssignCategoryPanel";
const char* const kLevels = "AssignLevelsPanel";
const char* const kTime = "AssignDATimePanel";

// Both ends count: 1201 and 1260 are each inside the range 1201 to 1260.
bool InRange(int id, int first, int last) { return id >= first && id <= last; }

// The extra frame lets the app act on the tap before the caller looks at the result. A tap that
// finds nothing to press fails the test and returns from here before that frame runs.
void Press(TestApp& app, Child& child, const std::string& path) {
  ASSERT_TRUE(child.Tap(path));
  app.Frame();
}

// Category, two levels (vehicles tapped first) and an amount, up to the amount screen.
void ChooseUpToTheAmount(TestApp& app, Child& child) {
  // The order in the braces is the order of the taps, and the first test relies on it: vehicles
  // come first although their tile stands after animals.
  testing::ChooseUpToTheAmount(app, child, kFindThePicture, {kVehicles, kAnimals});
}

TEST_F(CaregiverScreens, APlanMadeByTapsFollowsTheTapOrderIsStoredAndPlaysFromTheLibrary) {
  std::vector<int> plan;
  {
    // The inner block ends this app before a second one opens on the same directory, so what the
    // second one knows has to come from the stored file.
    TestApp app({1920, 1080}, dir);
    Child child(app);
    child.ReachHome();
    ChooseUpToTheAmount(app, child);
    EXPECT_TRUE(Greyed(app, PanelPath(kTime) + "/ButtonDone"));
    TapTile(app, kTime, kThreeADay);
    EXPECT_TRUE(TileMarked(app, kTime, kThreeADay));
    EXPECT_FALSE(Greyed(app, PanelPath(kTime) + "/ButtonDone"));
    EXPECT_TRUE(app.DrawFrame());
    Press(app, child, PanelPath(kTime) + "/ButtonDone");

    // Copied out of the app because the check after the block still needs it when this app is
    // gone.
    plan = app.progress().parentAssignedSetIds;
    ASSERT_EQ(plan.size(), 3u);
    // The sets take turns through the levels in tap order and start over when the levels run out.
    // With vehicles and animals tapped and three sets asked for, places 0, 1 and 2 get vehicles,
    // animals and vehicles.
    EXPECT_TRUE(InRange(plan[0], 1321, 1365)) << plan[0];  // vehicles, tapped first
    EXPECT_TRUE(InRange(plan[1], 1201, 1260)) << plan[1];  // then animals
    EXPECT_TRUE(InRange(plan[2], 1321, 1365)) << plan[2];
    // Places 0 and 2 draw from the same level, so this checks that the second draw does not repeat
    // the first.
    EXPECT_NE(plan[0], plan[2]);
    // The file is read while the app is still running, so the plan must have been written by the
    // done button and not at shutdown. The assertion below keeps an absent save from being
    // dereferenced.
    auto stored = SaveSystem::LoadPlayer(SaveSystem::PlayerFile(dir));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->parentAssignedSetIds, plan);

    ASSERT_TRUE(PopupShown(app, "AssignDailyExercisesPopupPanel"));
    EXPECT_EQ(TextOf(app, PanelPath("AssignDailyExercisesPopupPanel") + "/Card/InfoText"),
              "Exercises assigned. Get them in the library");
    EXPECT_TRUE(app.DrawFrame());
    Press(app, child, PanelPath("AssignDailyExercisesPopupPanel") + "/Card/Okay");
    app.Step(0.6);
    EXPECT_TRUE(app.PanelOn("LibraryPanel"));
    for (const char* panel : {kCategory, kLevels, kTime}) EXPECT_FALSE(app.PanelOn(panel));

    Press(app, child, "LibraryPanel/DailyExercises");
    // Play starts some frames after the tap, so the test polls for up to three seconds. The set
    // that comes up must be the plan's first one.
    ASSERT_TRUE(app.StepUntil([&] { return app.play().setNumber == plan[0]; }, 3));
  }
  TestApp again({1920, 1080}, dir);
  EXPECT_EQ(again.progress().parentAssignedSetIds, plan);
}

TEST_F(CaregiverScreens, TheChoicesShowAgainOnReturnAndTheNextButtonsAskForWhatIsMissing) {
  TestApp app({1920, 1080}, dir);
  Child child(app);
  child.ReachHome();
  OpenExercisePlanning(app, child);
  const std::string next = PanelPath(kCategory) + "/ButtonAssignLevel";
  EXPECT_TRUE(Greyed(app, next));
  Press(app, child, next);  // greyed, yet it answers
  ASSERT_TRUE(PopupShown(app, "AssignDailyExercisesPopupPanel"));
  // The popup serves many messages, so its being shown is not enough: the key tells which question
  // the screen asked.
  EXPECT_EQ(app.navigation()._assignDailyExercisesPopupInfo, "AssignCategory");
  EXPECT_TRUE(app.PanelOn(kCategory));
  ASSERT_TRUE(testing::CharactersArrived(app));
  app.PressBack();  // closes the popup alone
  app.Step(0.6);
  EXPECT_FALSE(app.PanelOn("AssignDailyExercisesPopupPanel"));
  ASSERT_TRUE(app.PanelOn(kCategory));

  TapTile(app, kCategory, 1);
  // The category screen holds one choice at a time, so tapping a second tile unmarks the first.
  TapTile(app, kCategory, kFindThePicture);  // moves the choice
  EXPECT_FALSE(TileMarked(app, kCategory, 1));
  EXPECT_TRUE(TileMarked(app, kCategory, kFindThePicture));
  EXPECT_TRUE(app.DrawFrame());
  Press(app, child, next);
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn(kLevels); }, 1));
  app.Step(0.3);
  // No level has been tapped yet, so the button must ask for one and not go on to the amount
  // screen.
  Press(app, child, PanelPath(kLevels) + "/ButtonAssignTime");
  ASSERT_TRUE(PopupShown(app, "AssignDailyExercisesPopupPanel"));
  EXPECT_EQ(app.navigation()._assignDailyExercisesPopupInfo, "AssignLevels");
  Press(app, child, PanelPath("AssignDailyExercisesPopupPanel") + "/Card/Okay");
  app.Step(0.6);
  // Levels, unlike categories, can be chosen together, and a second tap removes one. The list goes
  // from {2} to {2, 0} and then to {0}, leaving animals alone.
  TapTile(app, kLevels, kVehicles);
  TapTile(app, kLevels, kAnimals);
  TapTile(app, kLevels, kVehicles);  // taken back
  EXPECT_EQ(app.progress().assignedLevelsIndices, std::vector<int>{kAnimals});
  EXPECT_TRUE(app.DrawFrame());

  // Back to the category screen and forward again: the choices still show.
  Press(app, child, PanelPath(kLevels) + "/ButtonBack");
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn(kCategory); }, 1));
  app.Step(0.3);
  EXPECT_TRUE(TileMarked(app, kCategory, kFindThePicture));
  EXPECT_FALSE(Greyed(app, next));
  Press(app, child, next);
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn(kLevels); }, 1));
  app.Step(0.3);
  EXPECT_TRUE(TileMarked(app, kLevels, kAnimals));
  EXPECT_FALSE(TileMarked(app, kLevels, kVehicles));
  // The built tiles are those of this opening only.
  EXPECT_EQ(app.Find(PanelPath(kLevels) + "/View/Content")->childCount(), 5u);

  // A new category forgets the levels and the amount.
  app.progress().assignedTimeIndex = 1;
  // No amount was tapped in this test, so one was written in by hand just above. Otherwise the -1
  // expected at the end would prove nothing.
  Press(app, child, PanelPath(kLevels) + "/ButtonBack");
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn(kCategory); }, 1));
  app.Step(0.3);
  TapTile(app, kCategory, kFindThePicture);  // taken back
  // A tap on the marked category clears it, and -1 stands for no choice. The levels and the amount
  // go with it, since they were chosen for that category.
  EXPECT_EQ(app.progress().assignedCategoryIndex, -1);
  EXPECT_TRUE(app.progress().assignedLevelsIndices.empty());
  EXPECT_EQ(app.progress().assignedTimeIndex, -1);
  EXPECT_TRUE(Greyed(app, next));
}

// One screen with a plan in place: the tile and the next button both answer with the screen's
// popup and change nothing; okay takes the screen's choices back, at once and for good.
struct LockedCase {
  const char* name;
  const char* panel;
  const char* next;
  const char* key;
  // Tapped while the plan locks the screen, and again after okay has released it. It differs from
  // the tiles chosen on the way in, so the mark seen at the end must come from that last tap.
  int tile;
};

void PrintTo(const LockedCase& c, std::ostream* os) { *os << c.name; }

const LockedCase kLocked[] = {
    {"Category", kCategory, "ButtonAssignLevel", "PreviousAssignedCategory", 1},
    {"Levels", kLevels, "ButtonAssignTime", "PreviousAssignedLevels", 1},
    {"Amount", kTime, "ButtonDone", "PreviousAssignedTime", 0},
};

// TEST_P needs a fixture that also carries a parameter. CaregiverScreens is already a test
// fixture, so only the parameter interface is added, which avoids inheriting the GoogleTest base
// twice.
class LockedPicker : public CaregiverScreens, public ::testing::WithParamInterface<LockedCase> {};

TEST_P(LockedPicker, AnswersEveryTapWithItsPopupAndOkayReassignsForGood) {
  const LockedCase& c = GetParam();
  const std::string popup = "AssignDailyExercisesPopupPanel";
  {
    TestApp app({1920, 1080}, dir);
    Child child(app);
    child.ReachHome();
    ChooseUpToTheAmount(app, child);
    TapTile(app, kTime, kThreeADay);
    Press(app, child, PanelPath(kTime) + "/ButtonDone");
    ASSERT_TRUE(PopupShown(app, popup));
    // The close button keeps the plan; the amount screen stays with its buttons out.
    Press(app, child, PanelPath(popup) + "/Card/CloseButton");
    app.Step(0.6);
    ASSERT_EQ(app.progress().parentAssignedSetIds.size(), 3u);
    // Pretends one game of the plan has been played. With the index at 1 and a date set, the later
    // checks for 0 and an empty date show that okay resets them.
    app.progress().dailyActivitiesDoneIndex = 1;
    app.progress()._dailyExercisesDoneDate = "2026-12-26";
    // An amount tile answers with its popup, whose close slides the buttons back in.
    TapTile(app, kTime, 0);
    ASSERT_TRUE(PopupShown(app, popup));
    EXPECT_EQ(app.navigation()._assignDailyExercisesPopupInfo, "PreviousAssignedTime");
    Press(app, child, PanelPath(popup) + "/Card/CloseButton");
    app.Step(0.6);
    // Back, by its button, to the screen under test.
    for (const char* panel : {kTime, kLevels}) {
      // Walks back only as far as the case needs: the amount case stops at once, the levels case
      // presses back once and the category case twice. The names are compared as strings because
      // comparing two char pointers would compare addresses.
      if (std::string(c.panel) == panel) break;
      Press(app, child, PanelPath(panel) + "/ButtonBack");
      app.Step(0.6);
    }
    ASSERT_TRUE(app.PanelOn(c.panel));
    app.Step(0.3);
    // Copies, not references, so that the comparisons in the loop see the values from before the
    // taps.
    const std::vector<int> levels = app.progress().assignedLevelsIndices;
    const int category = app.progress().assignedCategoryIndex;
    const int time = app.progress().assignedTimeIndex;

    // The tile goes first and its popup is closed with the back key, which leaves the screen ready
    // for the next button. The popup raised by that button stays open, and the okay after the loop
    // presses it.
    for (const bool onTile : {true, false}) {
      if (onTile) {
        TapTile(app, c.panel, c.tile);
      } else {
        Press(app, child, PanelPath(c.panel) + "/" + c.next);
      }
      ASSERT_TRUE(PopupShown(app, popup)) << (onTile ? "tile" : "next");
      EXPECT_EQ(app.navigation()._assignDailyExercisesPopupInfo, c.key);
      EXPECT_EQ(app.progress().assignedLevelsIndices, levels);
      EXPECT_EQ(app.progress().assignedCategoryIndex, category);
      EXPECT_EQ(app.progress().assignedTimeIndex, time);
      if (onTile) {
        // The back key is pressed only once the characters have arrived, so that it meets a popup
        // that has settled.
        ASSERT_TRUE(testing::CharactersArrived(app));
        app.PressBack();  // the popup goes alone; the screen stays
        app.Step(0.6);
        EXPECT_FALSE(app.PanelOn(popup));
        ASSERT_TRUE(app.PanelOn(c.panel));
        EXPECT_EQ(app.progress().parentAssignedSetIds.size(), 3u);
      }
    }
    Press(app, child, PanelPath(popup) + "/Card/Okay");
    app.Step(0.6);
    EXPECT_TRUE(app.progress().parentAssignedSetIds.empty());
    EXPECT_EQ(app.progress().dailyActivitiesDoneIndex, 0);
    EXPECT_EQ(app.progress()._dailyExercisesDoneDate, "");
    EXPECT_TRUE(app.PanelOn(c.panel));
    const std::string panel = c.panel;
    // Okay clears the choice made on this screen and those that follow from it, and keeps the
    // earlier ones. The category screen loses category and levels, the levels screen keeps its
    // category, and the amount screen keeps its levels. The amount is gone in all three cases.
    if (panel == kCategory) {
      EXPECT_EQ(app.progress().assignedCategoryIndex, -1);
      EXPECT_TRUE(app.progress().assignedLevelsIndices.empty());
    } else if (panel == kLevels) {
      EXPECT_EQ(app.progress().assignedCategoryIndex, category);
      EXPECT_TRUE(app.progress().assignedLevelsIndices.empty());
    } else {
      EXPECT_EQ(app.progress().assignedLevelsIndices, levels);
    }
    EXPECT_EQ(app.progress().assignedTimeIndex, -1);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(TileMarked(app, c.panel, i)) << i;
    // With the choice gone, the next button must look as it did before anything was chosen.
    EXPECT_TRUE(Greyed(app, PanelPath(c.panel) + "/" + c.next));
    // Back on: the buttons are in again and answer.
    TapTile(app, c.panel, c.tile);
    EXPECT_TRUE(TileMarked(app, c.panel, c.tile));
  }
  // A second app on the same directory shows that the cleared plan was saved, not just dropped
  // from memory.
  TestApp again({1920, 1080}, dir);
  EXPECT_TRUE(again.progress().parentAssignedSetIds.empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, LockedPicker, ::testing::ValuesIn(kLocked),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CaregiverScreens, AStoredCategoryShowsAtTheFirstOpeningOnlyWithStoredLevels) {
  struct Case {
    std::vector<int> levels;
    bool categoryShown;
  };
  for (const Case& c : {Case{{}, false}, Case{{1}, true}}) {
    // Separate directories keep the two rounds' saves apart, so the second cannot pick up what the
    // first one stored.
    const auto sub = dir / (c.categoryShown ? "with" : "without");
    std::filesystem::create_directories(sub);
    {
      TestApp app({1920, 1080}, sub);
      // This first app never shows a screen: it only writes a save for the next one to load. The
      // category and amount are the same in both rounds, so the levels alone decide what is shown.
      app.progress().assignedCategoryIndex = kFindThePicture;
      app.progress().assignedLevelsIndices = c.levels;
      app.progress().assignedTimeIndex = 1;
      // Played today already: the library draws no plan from the stored amount.
      app.progress()._dailyExercisesDoneDate = TodayStamp();
      app.progress().SaveData();
    }
    TestApp app({1920, 1080}, sub);
    Child child(app);
    child.ReachHome();
    OpenExercisePlanning(app, child);
    EXPECT_EQ(TileMarked(app, kCategory, kFindThePicture), c.categoryShown);
    EXPECT_EQ(Greyed(app, PanelPath(kCategory) + "/ButtonAssignLevel"), !c.categoryShown);
    // The round without levels ends here, since with no category shown there is no way forward to
    // check.
    if (!c.categoryShown) continue;
    Press(app, child, PanelPath(kCategory) + "/ButtonAssignLevel");
    ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn(kLevels); }, 1));
    app.Step(0.3);
    EXPECT_TRUE(TileMarked(app, kLevels, 1));
    Press(app, child, PanelPath(kLevels) + "/ButtonAssignTime");
    ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn(kTime); }, 1));
    app.Step(0.3);
    EXPECT_TRUE(TileMarked(app, kTime, 1));
    // Without levels the amount screen forgets a stored amount.
    app.progress().assignedLevelsIndices.clear();
    // Closing and opening again makes the screen read the stored choices anew. Emptying the list
    // alone would leave the tiles as they were last built.
    app.navigation().CloseAssignDATime();
    app.navigation().OpenAssignDATime();
    app.Step(0.3);
    EXPECT_EQ(app.progress().assignedTimeIndex, -1);
    EXPECT_FALSE(TileMarked(app, kTime, 1));
  }
}

TEST_F(CaregiverScreens, AStoredIndexThatNamesNoTileMarksNothing) {
  {
    TestApp app({1920, 1080}, dir);
    // Neither number has a tile: the category screen has eleven, so its positions run from 0 to
    // 10.
    app.progress().assignedCategoryIndex = 99;
    app.progress().assignedLevelsIndices = {7};
    app.progress().SaveData();
  }
  TestApp app({1920, 1080}, dir);
  Child child(app);
  child.ReachHome();
  OpenExercisePlanning(app, child);
  const std::size_t tiles = app.Find(PanelPath(kCategory) + "/View/Content")->childCount();
  EXPECT_EQ(tiles, 11u);
  for (int i = 0; i < static_cast<int>(tiles); ++i) EXPECT_FALSE(TileMarked(app, kCategory, i));
  // The next button goes on to a level screen with no tiles, whose next asks for a level.
  Press(app, child, PanelPath(kCategory) + "/ButtonAssignLevel");
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn(kLevels); }, 1));
  app.Step(0.3);
  EXPECT_EQ(app.Find(PanelPath(kLevels) + "/View/Content")->childCount(), 0u);
  // The stored 7 still fills the list although no tile shows it. Emptying the list makes this the
  // plain case of no level chosen, which the button must answer with its question.
  app.progress().assignedLevelsIndices.clear();
  Press(app, child, PanelPath(kLevels) + "/ButtonAssignTime");
  ASSERT_TRUE(PopupShown(app, "AssignDailyExercisesPopupPanel"));
  EXPECT_EQ(app.navigation()._assignDailyExercisesPopupInfo, "AssignLevels");
}

// Back and the back key on each screen lead one step back, half a second later.
TEST_F(CaregiverScreens, BackAndTheBackKeyLeadOneStepBack) {
  struct Case {
    const char* panel;
    const char* cameFrom;
  };
  for (const bool key : {false, true}) {
    const auto sub = dir / (key ? "key" : "button");
    std::filesystem::create_directories(sub);
    TestApp app({1920, 1080}, sub);
    Child child(app);
    child.ReachHome();
    ChooseUpToTheAmount(app, child);
    // The order matters: each step starts on the screen the previous one came back to, beginning
    // with the amount screen where the choosing ended.
    for (const Case& c :
         {Case{kTime, kLevels}, Case{kLevels, kCategory}, Case{kCategory, "LibraryPanel"}}) {
      ASSERT_TRUE(app.PanelOn(c.panel));
      app.Step(0.3);
      if (key) {
        app.PressBack();
      } else {
        ASSERT_TRUE(child.Tap(PanelPath(c.panel) + "/ButtonBack"));
      }
      // The two waits lie on either side of the half second: after 0.3 the screen must still be
      // there, and after 0.6 it must be gone.
      app.Step(0.3);
      EXPECT_TRUE(app.PanelOn(c.panel)) << "leaves only after half a second";
      app.Step(0.3);
      EXPECT_FALSE(app.PanelOn(c.panel));
      EXPECT_TRUE(app.PanelOn(c.cameFrom)) << c.panel << (key ? " by key" : " by button");
      // The back key must be used up by the screen and never reach the point of closing the whole
      // app.
      EXPECT_FALSE(app.engine().quitRequested());
    }
  }
}

}  // namespace
}  // namespace lumora
