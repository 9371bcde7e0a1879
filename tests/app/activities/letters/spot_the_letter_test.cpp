#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/activities/letters/alphabets_basic_set1_to52.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/physics_2d.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/letters/spot_the_letter_play.h"
#include "tests/support/fixture_app.h"

namespace lumora {
namespace {

using Scene = AlphabetsBasicSet1To52;

// The mechanic on the fixture host; the plays that end in the menu or the finish panel are in
// letters_in_app_test.cpp.
using SpotTheLetter = testing::SpotTheLetterOn<testing::FixtureApp>;

TEST_F(SpotTheLetter, TilesFoundInARunLeftEarlyMustAllBeFoundAgain) {
  Open("SpotAlphabetLowercase", 2);
  play.PlayUpTo(4);
  const std::vector<int> right = play.Tiles(true);
  ASSERT_GE(right.size(), 2u);
  ASSERT_TRUE(play.Tap(testing::SpotPlay::Tile(right[0])));
  EXPECT_TRUE(Scene::correct5p[static_cast<std::size_t>(right[0])]);
  ASSERT_TRUE(child.Tap(play.At("Frame/ButtonBack")));
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(Scene::kSceneName); }, 3));

  ASSERT_TRUE(app.OpenSet(2));
  play.WaitFor(0);
  play.PlayUpTo(4);
  for (int k = 0; k < Scene::kTiles; ++k) {
    EXPECT_EQ(Scene::correct5p[static_cast<std::size_t>(k)],
              !c()->_activities[4].act5quesAns[static_cast<std::size_t>(k)])
        << "tile " << k + 1;
  }
  for (std::size_t i = 0; i + 1 < right.size(); ++i) {
    ASSERT_TRUE(play.Tap(testing::SpotPlay::Tile(right[i])));
  }
  app.Step(0.5);
  EXPECT_EQ(c()->currentActivity, 4);
  EXPECT_TRUE(c()->waiting());
  ASSERT_TRUE(play.Tap(testing::SpotPlay::Tile(right.back())));
  ASSERT_TRUE(app.StepUntil([&] { return !c() || c()->currentActivity == 5; }, 5));
}

TEST_F(SpotTheLetter, APictureThatFailsToLoadLeavesTheActivityPlayable) {
  Open("SpotAlphabetLowercase", 3);
  c()->_activities[1].act2option = "no_such_picture";
  c()->_activities[2].act3optionImage = "no_such_bubble";
  play.AnswerRight();
  play.WaitFor(1);
  EXPECT_TRUE(ColliderOn(c()->act2option));
  ASSERT_TRUE(play.Tap("Act2Section/Act2Answer"));
  play.WaitFor(2);
  // No bubble picture: the bubbles still stand under their letters and the drag still wins.
  for (std::size_t k = 0; k < 4; ++k) {
    const engine::Vec3 bubble = Where(c()->act3bubbles[k]);
    const engine::Vec3 letter = Where(c()->act3letters[k]);
    EXPECT_FLOAT_EQ(bubble.x, letter.x);
    EXPECT_FLOAT_EQ(bubble.y, letter.y);
  }
  play.AnswerRight();
  play.WaitFor(3);
}

// A bubble carries its letter while it is held, and a bubble let go over nothing takes its
// letter home with it, both at the depth they stood at.
TEST_F(SpotTheLetter, ABubbleLetGoOverNothingTakesItsLetterHome) {
  Open("SpotAlphabetLowercase", 6);
  play.PlayUpTo(2);
  play.WaitFor(2);
  engine::GameObject* bubble = c()->act3bubbles[1];
  engine::GameObject* letter = c()->act3letters[1];
  const engine::Vec3 bubbleHome = Where(bubble);
  const engine::Vec3 letterHome = Where(letter);
  const auto from = app.ScreenPointOf(*bubble);
  const auto to = engine::Physics2D::WorldToScreen(app.engine(), {0.0f, 3.6f, 0});
  ASSERT_TRUE(from && to);
  app.PointerDown(*from);
  app.Frame();
  app.PointerMove(*to);
  app.Frame();
  EXPECT_NE(Where(bubble).x, bubbleHome.x);
  EXPECT_FLOAT_EQ(Where(letter).x, Where(bubble).x);
  EXPECT_FLOAT_EQ(Where(letter).y, Where(bubble).y);
  app.PointerUp(*to);
  app.Frame();
  EXPECT_EQ(Where(bubble), bubbleHome);
  EXPECT_EQ(Where(letter), letterHome);
  EXPECT_TRUE(ColliderOn(bubble));
}

TEST_F(SpotTheLetter, NothingIsReadOnceTheLastActivityIsWon) {
  Open("SpotAlphabetLowercase", 4);
  play.PlayToTheEnd();
  const auto spoken = app.voice().texts().size();
  c()->Speaker();
  play.TapWorld({0, -0.6f, 0});
  app.Step(0.1);
  EXPECT_EQ(app.voice().texts().size(), spoken);
  EXPECT_EQ(c()->currentActivity, 5);
}

// On a screen that is not 16:9 every place is scaled, and each tile or background moves with
// its letter to the letter's scaled place.
class SpotTheLetterOnAFourByThreeScreen : public SpotTheLetter {
 protected:
  SpotTheLetterOnAFourByThreeScreen() : SpotTheLetter({1440, 1080}) {}
};

TEST_F(SpotTheLetterOnAFourByThreeScreen, BackgroundsStayUnderTheirScaledLetters) {
  Open("SpotAlphabetLowercase", 5);
  const float f = app.host().ResolutionFactor();
  ASSERT_LT(f, 0.8f);
  play.AnswerRight();
  play.WaitFor(1);
  for (auto [letter, bg] : {std::pair{c()->act2answer, c()->act2answerBg},
                            std::pair{c()->act2option, c()->act2optionBg}}) {
    EXPECT_FLOAT_EQ(Where(letter).x, Where(bg).x);
    EXPECT_FLOAT_EQ(Where(letter).y, Where(bg).y);
    EXPECT_NEAR(std::abs(Where(letter).x), 3.6f * f, 1e-4);
  }
  play.PlayUpTo(4);
  const auto& a = c()->_activities[4];
  for (std::size_t k = 0; k < Scene::kTiles; ++k) {
    const engine::Vec3 tile = Where(c()->act5questionBg[k]);
    const engine::Vec3 letter = Where(c()->act5question[k]);
    EXPECT_FLOAT_EQ(letter.x, tile.x + a.act5offset.x);
    EXPECT_FLOAT_EQ(letter.y, tile.y + a.act5offset.y);
  }
}

}  // namespace
}  // namespace lumora
