#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/activities/letters/alphabets_intermediate_set33_to44.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/letters/letters_play.h"
#include "tests/app/activities/letters/spot_the_letter_play.h"
#include "tests/support/fixture_app.h"

namespace lumora {
namespace {

using Scene = AlphabetsIntermediateSet33To44;
using testing::Heard;

// The mechanic on the fixture host; the play that ends in the menu is in letters_in_app_test.cpp.
using IdentifyTheLetter = testing::IdentifyTheLetterOn<testing::FixtureApp>;

TEST_F(IdentifyTheLetter, ACapitalSetSoundsItsSmallLetterAndIsWonAtItsLastRightBubble) {
  Open("IdentifyAlphabetUppercase", 59);
  EXPECT_EQ(Current().answerAlphabet, "A");
  // The next activity has one stage too many, the one after it no stage that loads: each is
  // still won when its last right bubble is placed.
  c()->_activities[1].finals.push_back("bgCorrect");
  for (auto& key : c()->_activities[2].finals) key = "no_such_stage";
  PlaceAll();
  WaitFor(1);
  ASSERT_EQ(c()->finals.size(), Bubbles(true).size() + 1);
  PlaceAll();
  WaitFor(2);
  EXPECT_TRUE(c()->finals.empty());
  const std::string pale = PictureKey();
  PlaceAll();
  EXPECT_EQ(PictureKey(), pale);  // no stage to show: the picture stays as it was
  WaitFor(3);
  // "A", "B" and "C" are heard as their small letters, once per right bubble.
  EXPECT_EQ(Heard(app.playedClips(), {"a_pronunciation"}).size(),
            c()->_activities[0].finals.size());
  EXPECT_EQ(Heard(app.playedClips(), {"b_pronunciation"}).size(),
            c()->_activities[1].finals.size() - 1);
  EXPECT_FALSE(Heard(app.playedClips(), {"c_pronunciation"}).empty());
}

}  // namespace
}  // namespace lumora
