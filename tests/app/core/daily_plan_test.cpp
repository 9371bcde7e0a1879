/*
 * Checks how the game manager turns a parent's choices into a day's plan of sets and a daily
 * lesson, along with the shuffle and keyword helpers. Assign stores the chosen levels and time,
 * then AssignDailyExercises writes the plan to parentAssignedSetIds. The category comes from
 * assignedCategoryIndex, which the fixture sets to 4 and some tests change before they assign.
 * Plans are mostly judged by the level each id belongs to and by their length, not by fixed ids.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/activities/common/levels.h"
#include "app/core/game_manager.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

int LevelOf(int id) { return LevelIndexOfSet(id); }

// The identify-nouns category with levels animals, fruits and vegetables, vehicles, ...
class DailyPlan : public ::testing::Test {
 protected:
  void SetUp() override {
    gm().assignedCategoryIndex = 4;
    // The tests rely on position 4 being this category. If the order in the scene data changes,
    // the fatal check here stops the test before its body gives misleading failures.
    ASSERT_EQ(gm().categoryLevelsInfoList[4].levels[0].keyword, "inIdentifyAnimals");
  }
  GameManager& gm() { return app.gm(); }
  // The time index picks the number of sets a day: in these tests 0 gives 1, 2 gives 3 and 3 gives
  // 5, while -1 gives an empty plan.
  void Assign(std::vector<int> levels, int timeIndex) {
    gm().assignedLevelsIndices = std::move(levels);
    gm().assignedTimeIndex = timeIndex;
    gm().AssignDailyExercises();
  }
  testing::TestApp app;
};

TEST_F(DailyPlan, DrawsFromTheChosenLevelsInTurnInTheOrderChosen) {
  Assign({2, 0, 1}, 3);  // vehicles, animals, fruits; 5 sets a day
  const auto& plan = gm().parentAssignedSetIds;
  ASSERT_EQ(plan.size(), 5u);
  // One known id from each level supplies the expected level index, so the test holds no level
  // numbers of its own.
  const int vehicles = LevelOf(1321), animals = LevelOf(1201), fruits = LevelOf(1261);
  EXPECT_EQ(LevelOf(plan[0]), vehicles);
  EXPECT_EQ(LevelOf(plan[1]), animals);
  EXPECT_EQ(LevelOf(plan[2]), fruits);
  EXPECT_EQ(LevelOf(plan[3]), vehicles);
  EXPECT_EQ(LevelOf(plan[4]), animals);
  // Steps 0 and 3 both draw from vehicles, and the second draw must bring a different set.
  EXPECT_NE(plan[0], plan[3]);
  EXPECT_EQ(std::set<int>(plan.begin(), plan.end()).size(), 5u);
}

TEST_F(DailyPlan, ReplacesAHalfPlayedPlanAndKeepsThePosition) {
  gm().parentAssignedSetIds = {1, 2, 3};
  gm().dailyActivitiesDoneIndex = 2;
  Assign({0}, 0);
  EXPECT_EQ(gm().parentAssignedSetIds.size(), 1u);
  // Only the list is replaced: the position stays at 2 although the new plan has one entry.
  EXPECT_EQ(gm().dailyActivitiesDoneIndex, 2);
}

TEST_F(DailyPlan, ATwoSetLevelDrawnFiveTimesRepeatsOnceBothAreIn) {
  gm().levelSetsInfoList.push_back({"inIdentifyToys", {1411, 1412}});  // the last entry decides
  // The spaces and capitals show that keywords are normalised before they are matched with
  // inIdentifyToys. The new level is reached as index 5, after the five the category already has.
  gm().categoryLevelsInfoList[4].levels.push_back({"Tiny", " In Identify Toys ", {}, {}, nullptr});
  Assign({5}, 3);
  const auto& plan = gm().parentAssignedSetIds;
  ASSERT_EQ(plan.size(), 5u);
  // Five draws from two sets must repeat, but both ids have to appear.
  EXPECT_EQ(std::set<int>(plan.begin(), plan.end()), (std::set<int>{1411, 1412}));
}

TEST_F(DailyPlan, KeywordsOutsideTheTableAndMissingChoicesGiveShorterOrEmptyPlans) {
  gm().categoryLevelsInfoList[4].levels.push_back({"Odd", "notALevel", {}, {}, nullptr});
  Assign({5, 0}, 2);  // 3 steps: odd, animals, odd
  // The two odd steps find no sets and are dropped, not refilled from animals, so 3 steps leave 1
  // id.
  EXPECT_EQ(gm().parentAssignedSetIds.size(), 1u);
  Assign({0}, -1);
  EXPECT_TRUE(gm().parentAssignedSetIds.empty());
  gm().assignedCategoryIndex = 99;
  Assign({0}, 0);
  EXPECT_TRUE(gm().parentAssignedSetIds.empty());
  gm().assignedCategoryIndex = 4;
  Assign({42}, 0);  // a level index past the category's levels is skipped
  EXPECT_TRUE(gm().parentAssignedSetIds.empty());
}

TEST_F(DailyPlan, NeverDrawsSetsThatNoScenePlays) {
  gm().assignedCategoryIndex = 6;  // matching: colour and size has no scene
  ASSERT_EQ(gm().categoryLevelsInfoList[6].levels[2].keyword, "mtColorSize");
  Assign({2}, 3);
  EXPECT_TRUE(gm().parentAssignedSetIds.empty());
  Assign({4}, 3);  // missing halves: 1671-1685 only
  for (int id : gm().parentAssignedSetIds) EXPECT_LE(id, 1685);
}

TEST_F(DailyPlan, TheDailyLessonTakesTheAssignedLevelsKeyword) {
  gm().assignedLessonsCategoryIndex = 1;
  gm().assignedLessonsLevelsIndex = 2;
  gm().AssignDailyLessons();
  // The level index counts from 0, so index 2 gives the third keyword.
  EXPECT_EQ(gm().parentAssignedLessonLevel, "gmlevel3");
  EXPECT_EQ(gm().lessonsLevelSelected, "gmlevel3");
  gm().assignedLessonsLevelsIndex = 9;
  gm().AssignDailyLessons();
  // An index past the category's lessons clears the keyword instead of leaving the earlier one.
  EXPECT_EQ(gm().parentAssignedLessonLevel, "");
}

TEST(Shuffle, KeepsSmallListsAndSwapsTwoAboutHalfTheTime) {
  std::vector<int> none, one{7};
  GameManager::Shuffle(none);
  GameManager::Shuffle(one);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(one, std::vector<int>{7});
  int swapped = 0;
  for (int i = 0; i < 2000; ++i) {
    std::vector<int> two{1, 2};
    GameManager::Shuffle(two);
    swapped += two[0] == 2;
  }
  // For 2000 even chances the standard deviation is about 22, so a margin of 120 is more than five
  // of them and a fair shuffle hardly ever fails.
  EXPECT_NEAR(swapped, 1000, 120);
}

TEST(Keywords, NormaliseByAsciiLowerCaseWithoutWhiteSpace) {
  EXPECT_EQ(GameManager::NormaliseKeyword(" al Spot Alphabet\tLOWERCASE "),
            "alspotalphabetlowercase");
  EXPECT_EQ(GameManager::NormaliseKeyword("inIdentifyAnimals"), "inidentifyanimals");
}

}  // namespace
}  // namespace lumora
