#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "app/activities/letters/alphabets_advanced_set1_to24.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/letters/letters_play.h"
#include "tests/app/activities/lines/line_scene_play.h"
#include "tests/support/fixture_app.h"

namespace lumora {
namespace {

using Scene = AlphabetsAdvancedSet1To24;
using testing::LinePlay;
// The mechanic on the fixture host; the play that ends in the menu is in letters_in_app_test.cpp.
using LetterPairs = testing::LetterPairsOn<testing::FixtureApp>;

// The show: boxes only in the columns the record names, every letter in the record's colour,
// the colliders on only once the flags are clear, so a line joined at once counts.
TEST_F(LetterPairs, TheShowBoxesAndTintsAsTheRecordSaysAndALineJoinedAtOnceCounts) {
  Open(97);
  c()->_activities[1].isAnswerBg = false;
  c()->_activities[1].color = 3;
  for (int k = 0; k < Scene::kPairs; ++k) play.Join(k, false);
  ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
  const double open = app.now();
  play.Join(0, true);
  ASSERT_LT(app.now() - open, 0.25);  // inside the show's last wait
  app.Step(0.6);
  EXPECT_TRUE(c()->Finished(0));
  const engine::Color tint = c()->optionColors[3];
  for (int k = 0; k < Scene::kPairs; ++k) {
    for (engine::GameObject* letter : {c()->Question(k), c()->Answer(k)}) {
      const engine::Color col = Sprite(letter)->color;
      EXPECT_EQ((engine::Color{col.r, col.g, col.b, 1}),
                (engine::Color{tint.r, tint.g, tint.b, 1}));
    }
    // Question boxes faded in with the box picture; the answer boxes faded out with the win.
    const auto* qBox = Sprite(c()->items[static_cast<std::size_t>(2 * k)]);
    const auto* aBox = Sprite(c()->items[static_cast<std::size_t>(8 + 2 * k)]);
    EXPECT_EQ(qBox->sprite->key, "tile_white");
    EXPECT_GT(qBox->color.a, 0.9f);
    EXPECT_LT(aBox->color.a, 0.1f);
  }
  for (int k = 1; k < Scene::kPairs; ++k) play.Join(k, false);
  ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
  EXPECT_EQ(c()->currentActivity, 2);
}

// Let go on the partner with no movement: no line, and the drawing stops, so a later press
// on nothing draws no stale line.
TEST_F(LetterPairs, AZeroLengthDropOnThePartnerJoinsNothingAndStopsDrawing) {
  Open(98);
  const int k = 2;
  app.PointerDown(Screen(c()->Question(k)));
  app.Frame();
  app.PointerUp(Screen(c()->Answer(k)));
  app.Frame();
  EXPECT_FALSE(c()->Finished(k));
  EXPECT_FALSE(c()->Drawing(k));
  const engine::Vec3 end = c()->Point(k, 1);
  app.PointerDown(Screen(kNothing));
  app.Frame();
  app.PointerMove(Screen(engine::Vec3{1, 1, 0}));
  app.Frame();
  EXPECT_EQ(c()->Point(k, 1), end);  // the line's end did not follow the pointer
  app.PointerUp(Screen(engine::Vec3{1, 1, 0}));
  app.Frame();
}

// A set ID outside the scene's range plays its first list; the range's ends play their own.
TEST(LetterPairSets, EachSetIdPlaysItsListAndAnOtherOneTheFirst) {
  struct Case {
    int setId;
    std::size_t list;
  };
  for (const Case& s : {Case{97, 0}, Case{120, 23}, Case{999, 0}}) {
    SCOPED_TRACE(s.setId);
    testing::FixtureApp app;
    testing::Child child(app);
    app.host().setNumber = s.setId;
    app.scenes().LoadAdditive(Scene::kSceneName);
    LinePlay play(app, child, Scene::kSceneName);
    ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
    auto* c = static_cast<Scene*>(play.get());
    ASSERT_EQ(c->ActivityCount(), 5);
    EXPECT_EQ(c->_activities[4].keys, c->sets.lists[s.list][4].keys);
  }
}

// On a 4:3 screen both columns are drawn in by the resolution factor, and each box lies under
// its letter wherever the shuffle put it; the set still plays.
class LetterPairsOnAFourByThreeScreen : public LetterPairs {
 protected:
  LetterPairsOnAFourByThreeScreen() : LetterPairs({1440, 1080}) {}
};

TEST_F(LetterPairsOnAFourByThreeScreen, BothColumnsScaleAndEveryBoxLiesUnderItsLetter) {
  Open(110);
  for (int i = 0; i < 2; ++i) {
    for (int k = 0; k < Scene::kPairs; ++k) {
      for (int column = 0; column < 2; ++column) {
        const auto item = static_cast<std::size_t>(column * 8 + 2 * k);
        const engine::Vec3 box = c()->items[item]->transform().position();
        const engine::Vec3 letter = c()->items[item + 1]->transform().position();
        EXPECT_NEAR(std::abs(letter.x), 5.2f * 0.75f, 1e-3) << i << " " << k;
        EXPECT_EQ(box.x, letter.x);
        EXPECT_EQ(box.y, letter.y);
        EXPECT_GT(box.z, letter.z);  // behind it
      }
    }
    for (int k = 0; k < Scene::kPairs; ++k) play.Join(k, k % 2 == 0);
    ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
  }
  EXPECT_EQ(c()->currentActivity, 2);
}

}  // namespace
}  // namespace lumora
