#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/activities/letters/alphabets_intermediate_set1_to32.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/letters/letters_play.h"
#include "tests/support/fixture_app.h"

namespace lumora {
namespace {

using Scene = AlphabetsIntermediateSet1To32;
using Strings = std::vector<std::string>;

// The mechanic on the fixture host; the play that ends in the menu is in letters_in_app_test.cpp.
using LettersWithinWords = testing::LettersWithinWordsOn<testing::FixtureApp>;

TEST_F(LettersWithinWords, ReplayedTapsActOnlyWhereALocalTapWouldAndSendNothing) {
  Open(66);
  app.ClearSent();
  const std::vector<int> right = Tiles(true);
  const std::vector<int> other = Tiles(false);
  ASSERT_FALSE(other.empty());
  // A replayed right tap is trusted, even on a tile without the letter; it sends nothing.
  c()->Question1Wrong();
  if (other[0] == 0) c()->Question1Correct();
  if (other[0] == 1) c()->Question2Correct();
  if (other[0] == 2) c()->Question3Correct();
  EXPECT_TRUE(Scene::correctN[static_cast<std::size_t>(other[0])]);
  EXPECT_FALSE(ColliderOn(other[0]));
  EXPECT_TRUE(app.sent().empty());

  // During the win no replayed right tap is taken: the next word starts with nothing found.
  FindAll();
  ASSERT_FALSE(c()->waiting());
  c()->Question1Correct();
  c()->Question2Correct();
  EXPECT_FALSE(Scene::correctN[0] || Scene::correctN[1]);
  WaitFor(1);
  for (int k : Tiles(true)) EXPECT_FALSE(Scene::correctN[static_cast<std::size_t>(k)]) << k;

  // Past the last word nothing is read.
  for (int i = 1; i < 5; ++i) {
    WaitFor(i);
    FindAll();
  }
  ASSERT_TRUE(app.StepUntil([&] { return c()->currentActivity == 5; }, 5));
  const auto said = app.voice().texts().size();
  app.ClearSent();
  c()->Question1Correct();
  c()->Question1Wrong();
  c()->Speaker();
  ASSERT_TRUE(child.Tap(Tile(0)));
  app.Step(0.1);
  EXPECT_EQ(app.voice().texts().size(), said);
  EXPECT_EQ(c()->currentActivity, 5);
}

TEST_F(LettersWithinWords, TheRowStartsByTheWordsLengthAndStepsOverAGap) {
  Open(67);
  auto five = [](const std::vector<std::string>& keys) {
    Scene::Activity a;
    for (std::size_t k = 0; k < keys.size(); ++k) {
      a.question[k] = keys[k];
      a.questionAns[k] = keys[k] == "p";
    }
    a.instruction = "Tap every letter";
    a.answerChar = "p";
    a.completed = "apple";
    a.bg = "tile_white";
    a.bgCorrect = "bgCorrect";
    return a;
  };
  c()->_activities[1] = five({"a", "p", "p", "l", "e"});
  c()->_activities[2] = five({"a", "", "p", "no_such_picture", "e"});
  FindAll();
  WaitFor(1);
  const std::vector<float> row{-4.75f, -3.0f, -1.25f, 0.5f, 2.25f};
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(Where(k).x, row[static_cast<std::size_t>(k)], 1e-4) << k;
    EXPECT_EQ(Where(k).y, 0);
    EXPECT_FALSE(c()->allQuestions[static_cast<std::size_t>(5 + k)]->activeSelf());
  }
  FindAll();
  WaitFor(2);
  EXPECT_NEAR(Where(0).x, -4.75f, 1e-4);
  EXPECT_FALSE(c()->allQuestions[1]->activeSelf());  // the gap
  EXPECT_NEAR(Where(2).x, 0.0f, 1e-4);
  EXPECT_NEAR(Where(3).x, 1.75f, 1e-4);
  EXPECT_NEAR(Where(4).x, 3.5f, 1e-4);
  // The tile whose picture failed to load keeps its last one and can still be tapped.
  EXPECT_TRUE(c()->allQuestions[3]->activeSelf());
  EXPECT_TRUE(ColliderOn(3));
  app.ClearSent();
  ASSERT_TRUE(child.Tap(Tile(3)));
  EXPECT_EQ(app.sent(), Strings{Text(3, false)});
  FindAll();
  WaitFor(3);
}

}  // namespace
}  // namespace lumora
