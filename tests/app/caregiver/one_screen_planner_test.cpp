// The one-screen planner: category tiles that choose their whole group, level tiles, amounts,
// and a draw that takes each level's sets in list order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/panel_navigation.h"
#include "app/core/progress.h"
#include "app/motion/moving_ui.h"
#include "app/store/save_system.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "tests/app/caregiver/caregiver_screens.h"

namespace lumora {
namespace {

using testing::CaregiverScreens;
using testing::Child;
using testing::Greyed;
using testing::PopupShown;
using testing::TestApp;
using testing::TextOf;

// Where the planner is shown and how the caregiver gets there.
struct PlannerWay {
  // Used as the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char* panel;  // the planner's object, "Scene:Path"
  // Must return with the planner open and ready for taps. Tests also call it again within one app,
  // after the planner has closed.
  void (*open)(TestApp&, Child&);
};

// gtest finds this by its name and argument type and prints the way's name in messages; otherwise
// it would print the struct's raw bytes.
void PrintTo(const PlannerWay& w, std::ostream* os) { *os << w.name; }

void FromTheParentsCorner(TestApp& app, Child& child) { testing::OpenOneScreenPlanner(app, child); }

// The planner under the lessons' class name, which nothing in the app opens: its fixture scene
// is loaded over the main scene with home put away, as the planner's opener does.
void InItsFixtureScene(TestApp& app, Child&) {
  app.navigation().CloseHomePanel();
  const std::string panel = "AssignDailyLessonsFixture:Canvas/AssignDailyLessonsPanel";
  if (!app.SceneLoaded("AssignDailyLessonsFixture")) {
    ASSERT_TRUE(app.LoadScene("AssignDailyLessonsFixture"));
  } else {
    // On a second opening the scene is still loaded with its panel switched off, so the panel is
    // switched on again and the scene is not loaded twice.
    app.Find(panel)->SetActive(true);
  }
  app.Step(0.5);
  ASSERT_TRUE(app.Find(panel)->activeInHierarchy());
}

const PlannerWay kWays[] = {
    {"MainScene", "Main:Canvas/AssignDailyActivitiesPanel", FromTheParentsCorner},
    {"LessonsClassName", "AssignDailyLessonsFixture:Canvas/AssignDailyLessonsPanel",
     InItsFixtureScene},
};

// Indices as they stand in the tile names: spellings is Category1 with levels 6 to 8, maths is
// Category3 with levels 12 and 13.
constexpr int kSpellings = 1, kMaths = 3;
constexpr int kAnimals = 14, kVehicles = 16;  // the last group: find the picture
// The index of the amount tile and not the amount: Amount3 means five sets a day, Amount1 two.
constexpr int kFiveADay = 3;

// Runs every test once for each entry of kWays. The helpers take the app as an argument because
// tests build their own, one of them two in turn over the same save directory.
class Planner : public CaregiverScreens, public ::testing::WithParamInterface<PlannerWay> {
 protected:
  std::string Panel() const { return GetParam().panel; }
  // Takes a name relative to the list's content, so "Level14" becomes the panel's path plus
  // "/View/Content/Level14".
  std::string Tile(const std::string& name) const { return Panel() + "/View/Content/" + name; }
  void Open(TestApp& app, Child& child) { GetParam().open(app, child); }
  // Tiles lie inside the scrolling view and need the list helper; the Back and Assign buttons are
  // outside it and are tapped directly.
  bool Tap(TestApp& app, Child& child, const std::string& name) {
    return testing::TapInVerticalList(app, child, Tile(name), Panel() + "/View");
  }
  // Chosen means the tile_premaths sprite, and the label's red must agree: 1 when chosen, 0 when
  // not. A missing tile returns false but also fails the label check, so
  // EXPECT_FALSE(Selected(...)) cannot pass on a misspelt name.
  bool Selected(TestApp& app, const std::string& name) {
    engine::GameObject* go = app.Find(Tile(name));
    auto* image = go ? go->Get<engine::Image>() : nullptr;
    auto* label = go && go->childCount() ? go->Child(0)->Get<engine::Text>() : nullptr;
    const bool selected = image && image->sprite && image->sprite->key == "tile_premaths";
    EXPECT_TRUE(label && label->color.r == (selected ? 1.0f : 0.0f)) << name;
    return selected;
  }
  static std::string Level(int i) { return "Level" + std::to_string(i); }
  static std::string Category(int i) { return "Category" + std::to_string(i); }
  // True when both buttons lie within one unit of their resting place on each axis. A single
  // button still moving or moved away makes it false.
  bool ButtonsIn(TestApp& app) {
    for (const char* name : {"/ButtonBack", "/ButtonAssign"}) {
      engine::GameObject* go = app.Find(Panel() + name);
      auto* move = go->Get<MovingUI>();
      const engine::Vec2 at = go->rectTransform()->anchoredPosition;
      if (std::abs(at.x - move->inPosition().x) > 1 || std::abs(at.y - move->inPosition().y) > 1) {
        return false;
      }
    }
    return true;
  }
};

TEST_P(Planner, ACategoryTileChoosesOrDropsItsGroupAndAFullGroupMarksItsCategory) {
  TestApp app({1920, 1080}, dir);
  Child child(app);
  child.ReachHome();
  Open(app, child);
  ASSERT_TRUE(Tap(app, child, Category(kSpellings)));
  for (int j : {6, 7, 8}) EXPECT_TRUE(Selected(app, Level(j))) << j;
  EXPECT_TRUE(Selected(app, Category(kSpellings)));
  // Taking one level out of a full group unmarks the category but leaves the other two levels
  // chosen.
  ASSERT_TRUE(Tap(app, child, Level(7)));
  EXPECT_FALSE(Selected(app, Category(kSpellings)));
  EXPECT_TRUE(Selected(app, Level(6)));
  EXPECT_FALSE(Selected(app, Level(7)));
  EXPECT_TRUE(Selected(app, Level(8)));
  // With levels 6 and 8 still chosen, the category tile fills the gap; it drops the group only
  // when the whole group is chosen.
  ASSERT_TRUE(Tap(app, child, Category(kSpellings)));
  EXPECT_TRUE(Selected(app, Level(7)));
  EXPECT_TRUE(Selected(app, Category(kSpellings)));
  // The category follows its levels too: with 12 alone it stays unmarked, and 13 completes the
  // group.
  ASSERT_TRUE(Tap(app, child, Level(12)));
  EXPECT_FALSE(Selected(app, Category(kMaths)));
  ASSERT_TRUE(Tap(app, child, Level(13)));
  EXPECT_TRUE(Selected(app, Category(kMaths)));
  EXPECT_TRUE(app.DrawFrame());
  ASSERT_TRUE(Tap(app, child, Category(kSpellings)));  // drops the whole group
  for (int j : {6, 7, 8}) EXPECT_FALSE(Selected(app, Level(j))) << j;
  // Dropping spellings leaves the maths levels as they were.
  EXPECT_TRUE(Selected(app, Level(12)));
}

TEST_P(Planner, DrawsEachLevelsSetsInListOrderPassingOverWonAndPlannedOnesAndAppends) {
  // Lives outside the block below so that it can be compared with what a second app loads.
  std::vector<int> plan;
  {
    // The inner block ends this app before another is started on the same directory.
    TestApp app({1920, 1080}, dir);
    Child child(app);
    child.ReachHome();
    app.progress().doneSetIds = {1201, 1203};  // won already
    Open(app, child);
    EXPECT_TRUE(Greyed(app, Panel() + "/ButtonAssign"));
    ASSERT_TRUE(Tap(app, child, Level(kAnimals)));
    ASSERT_TRUE(Tap(app, child, Level(kVehicles)));
    ASSERT_TRUE(Tap(app, child, "Amount" + std::to_string(kFiveADay)));
    app.Frame();
    EXPECT_FALSE(Greyed(app, Panel() + "/ButtonAssign"));
    ASSERT_TRUE(child.Tap(Panel() + "/ButtonAssign"));
    app.Frame();
    plan = app.progress().parentAssignedSetIds;
    // The two levels take turns. Animals passes over 1201 and gives 1202, vehicles gives 1321,
    // animals passes over 1203 and gives 1204, vehicles gives 1322, and animals gives 1205 as the
    // fifth.
    EXPECT_EQ(plan, (std::vector<int>{1202, 1321, 1204, 1322, 1205}));
    // Read straight from the file while the app still runs, which shows that assigning saves at
    // once and does not wait for the app to close.
    auto stored = SaveSystem::LoadPlayer(SaveSystem::PlayerFile(dir));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->parentAssignedSetIds, plan);
    // The success popup comes at once, over buttons that stay in place.
    ASSERT_TRUE(PopupShown(app, "AssignDailyExercisesPopupPanel"));
    EXPECT_EQ(app.navigation()._assignDailyExercisesPopupInfo, "AssignedSuccessfully");
    EXPECT_TRUE(ButtonsIn(app));
    ASSERT_TRUE(child.Tap("AssignDailyExercisesPopupPanel/Card/Okay"));
    app.Step(0.6);
    EXPECT_FALSE(app.Find(Panel())->activeInHierarchy());
    EXPECT_TRUE(app.PanelOn("LibraryPanel"));

    // Opened again over the plan: the caregiver is told, and new sets follow the old ones.
    ASSERT_TRUE(child.Tap("LibraryPanel/ButtonBack"));
    app.Step(0.6);
    Open(app, child);
    ASSERT_TRUE(PopupShown(app, "AssignDailyExercisesPopupPanel"));
    EXPECT_EQ(app.navigation()._assignDailyExercisesPopupInfo, "PreviousAssignment");
    EXPECT_EQ(TextOf(app, "Main:Canvas/AssignDailyExercisesPopupPanel/Card/InfoText"),
              "Exercises already assigned. New sets are added to them");
    ASSERT_TRUE(child.Tap("AssignDailyExercisesPopupPanel/Card/Okay"));
    app.Step(0.6);
    EXPECT_FALSE(app.PanelOn("AssignDailyExercisesPopupPanel"));
    EXPECT_TRUE(ButtonsIn(app));
    // The amount carries over although no amount tile shows chosen.
    ASSERT_TRUE(Tap(app, child, Level(kAnimals)));
    app.Frame();
    ASSERT_TRUE(child.Tap(Panel() + "/ButtonAssign"));
    app.Frame();
    // Only animals is chosen now, so all five new sets come from it. 1201 and 1203 are won and
    // 1202, 1204 and 1205 planned, so the draw starts at 1206 and ends at 1210, behind the old
    // plan.
    EXPECT_EQ(app.progress().parentAssignedSetIds,
              (std::vector<int>{1202, 1321, 1204, 1322, 1205, 1206, 1207, 1208, 1209, 1210}));
    plan = app.progress().parentAssignedSetIds;
  }
  TestApp again({1920, 1080}, dir);
  EXPECT_EQ(again.progress().parentAssignedSetIds, plan);
}

TEST_P(Planner, ALevelWithEveryPlayableSetPlannedOrWonGivesItsLastOneAgain) {
  TestApp app({1920, 1080}, dir);
  Child child(app);
  child.ReachHome();
  // Marks all 45 vehicle sets, 1321 to 1365, as won, which leaves the draw nothing new.
  for (int id = 1321; id <= 1365; ++id) app.progress().doneSetIds.push_back(id);
  Open(app, child);
  ASSERT_TRUE(Tap(app, child, Level(kVehicles)));
  ASSERT_TRUE(Tap(app, child, "Amount1"));  // two a day
  ASSERT_TRUE(child.Tap(Panel() + "/ButtonAssign"));
  app.Frame();
  // The last set, 1365, fills both places of the day, so a plan may hold the same id twice.
  EXPECT_EQ(app.progress().parentAssignedSetIds, (std::vector<int>{1365, 1365}));
}

TEST_P(Planner, LevelsWhoseSetsDoNotPlayYetGiveNoPlanAndNoPopup) {
  TestApp app({1920, 1080}, dir);
  Child child(app);
  child.ReachHome();
  // The level is given no sets, as a level is whose sets are all still to be made.
  for (auto& level : app.progress().levelSetsInfoList) {
    // Done before the planner opens, so the planner never sees sets for this level.
    if (level.levelType == "alAlphabetWizard") level.setIndices.clear();
  }
  Open(app, child);
  ASSERT_TRUE(Tap(app, child, Level(5)));  // the alphabet wizard
  ASSERT_TRUE(Tap(app, child, "Amount0"));
  ASSERT_TRUE(child.Tap(Panel() + "/ButtonAssign"));
  // Long enough for a popup to have come up, so its absence below means something.
  app.Step(0.6);
  EXPECT_TRUE(app.progress().parentAssignedSetIds.empty());
  EXPECT_FALSE(app.PanelOn("AssignDailyExercisesPopupPanel"));
  EXPECT_TRUE(app.Find(Panel())->activeInHierarchy());
}

TEST_P(Planner, TheAssignButtonAsksForLevelsThenForAnAmountAndScrollsToTheAmounts) {
  TestApp app({1920, 1080}, dir);
  Child child(app);
  child.ReachHome();
  Open(app, child);
  const std::string popup = "AssignDailyExercisesPopupPanel";
  ASSERT_TRUE(child.Tap(Panel() + "/ButtonAssign"));  // greyed, yet it answers
  ASSERT_TRUE(PopupShown(app, popup));
  // With neither levels nor an amount chosen, the levels are asked for first; the amount is asked
  // for once a level is chosen.
  EXPECT_EQ(app.navigation()._assignDailyExercisesPopupInfo, "AddLevels");
  EXPECT_EQ(TextOf(app, "Main:Canvas/" + popup + "/Card/InfoText"),
            "Select atleast a level to assign exercises");
  // This popup sends the buttons away until Okay is tapped, unlike the success popup, which leaves
  // them in place.
  EXPECT_FALSE(ButtonsIn(app));
  ASSERT_TRUE(child.Tap(popup + "/Card/Okay"));
  app.Step(0.6);
  EXPECT_FALSE(app.PanelOn(popup));
  EXPECT_TRUE(ButtonsIn(app));

  ASSERT_TRUE(Tap(app, child, Level(kAnimals)));
  auto* scroll = app.Find(Panel() + "/View")->Get<engine::ScrollRect>();
  // Moves the list to the far end from the amounts, since tapping a low tile may have scrolled it.
  // The position checked below can then only come from the press on Assign.
  scroll->SetVerticalNormalizedPosition(1);
  ASSERT_TRUE(child.Tap(Panel() + "/ButtonAssign"));
  ASSERT_TRUE(PopupShown(app, popup));
  EXPECT_EQ(app.navigation()._assignDailyExercisesPopupInfo, "AddSetCount");
  EXPECT_EQ(TextOf(app, "Main:Canvas/" + popup + "/Card/InfoText"),
            "Select the time for daily exercises");
  EXPECT_LT(scroll->normalizedPosition().y, 0.05f);  // the amounts are in view
  EXPECT_TRUE(app.DrawFrame());
  ASSERT_TRUE(testing::CharactersArrived(app));
  app.PressBack();  // the popup goes alone
  app.Step(0.6);
  EXPECT_FALSE(app.PanelOn(popup));
  // One back press closes the popup and must not reach the planner beneath it.
  EXPECT_TRUE(app.Find(Panel())->activeInHierarchy());
  EXPECT_TRUE(app.progress().parentAssignedSetIds.empty());
}

TEST_P(Planner, ReopeningKeepsOneTapOneChangeAndBackLeavesForHome) {
  TestApp app({1920, 1080}, dir);
  Child child(app);
  child.ReachHome();
  for (int round = 0; round < 3; ++round) {
    Open(app, child);
    // Nothing chosen in the round before may still be chosen: the planner opens with all 17 levels
    // clear.
    for (int j = 0; j < 17; ++j) EXPECT_FALSE(Selected(app, Level(j))) << round << " " << j;
    // One tap must make one change on every opening. If reopening hooked the tile up a second
    // time, the tap would choose the group and drop it again, and the checks below would fail.
    ASSERT_TRUE(Tap(app, child, Category(kMaths)));
    EXPECT_TRUE(Selected(app, Level(12)));
    EXPECT_TRUE(Selected(app, Level(13)));
    EXPECT_TRUE(Selected(app, Category(kMaths)));
    // The middle round leaves by the back key, the first and last by the button; both must take
    // the same time and end at home.
    if (round == 1) {
      app.PressBack();
    } else {
      ASSERT_TRUE(child.Tap(Panel() + "/ButtonBack"));
    }
    app.Step(0.3);
    EXPECT_TRUE(app.Find(Panel())->activeInHierarchy()) << "leaves after half a second";
    // 0.3 and 0.3 make 0.6, so the two checks put the close between 0.3 and 0.6.
    app.Step(0.3);
    EXPECT_FALSE(app.Find(Panel())->activeInHierarchy());
    EXPECT_TRUE(app.PanelOn("HomePanel"));
    EXPECT_FALSE(app.PanelOn("ParentCornerPanel"));
    // The back key must be used up by the planner and not go on to ask the app to quit.
    EXPECT_FALSE(app.engine().quitRequested());
  }
}

// The last argument names each run after its way, as in "/MainScene", where gtest would otherwise
// number them 0 and 1.
INSTANTIATE_TEST_SUITE_P(Ways, Planner, ::testing::ValuesIn(kWays),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumora
