#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/activities/spelling/spelling_scenes.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/spelling/spelling_play.h"
#include "tests/support/fixture_app.h"

namespace lumora {
namespace {

using testing::FillCase;
using testing::kFills;
using testing::SpellingPlay;
using Strings = std::vector<std::string>;

// The mechanic on the fixture host; the plays that end in the menu or the finish panel are in
// spelling_in_app_test.cpp.
using FillSpelling = testing::FillSpellingOn<testing::FixtureApp>;

INSTANTIATE_TEST_SUITE_P(TwoScenes, FillSpelling, ::testing::ValuesIn(kFills),
                         [](const auto& info) { return std::string(info.param.scene); });

// A tile let go over a letter that stands in its slot is a miss: that slot never takes a tile.
TEST_P(FillSpelling, ADropOnALetterAlreadyInPlaceIsAMiss) {
  const FillCase& c = GetParam();
  Open(c.firstLetterSet);
  ASSERT_FALSE(Prefilled().empty());
  const int prefilled = Prefilled().front();
  const int k = play.Tiles().front();
  const engine::Vec3 rest = play.Tile(k)->transform().position();
  ASSERT_TRUE(child.Drag(play.TilePath(k), play.SlotPath(prefilled)));
  EXPECT_EQ(testing::CountOf(app.playedClips(), "wrong"), 1);
  play.ExpectResting(k, rest);
  EXPECT_TRUE(play.Slot(prefilled)->activeSelf());
  EXPECT_TRUE(play.board()->waiting());
}

// The word is said before the tiles can be picked: the instruction when new, then the word
// after 3 s; with the same instruction, only the word, after 1 s.
TEST(SpellTheWord, SaysTheInstructionThenTheWordBeforeAnyTileCanBePicked) {
  testing::FixtureApp app;
  testing::Child child{app};
  SpellingPlay play{app, child, "SpellingsAdvancedSet1To19"};
  ASSERT_TRUE(app.OpenSet(393));
  ASSERT_TRUE(app.StepUntil([&] { return app.voice().texts().size() == 1; }, 15));
  EXPECT_EQ(app.voice().texts().front(), "Listen, then spell the word.");
  EXPECT_TRUE(play.Tiles().empty());
  const double said = app.now();
  ASSERT_TRUE(app.StepUntil([&] { return app.voice().texts().size() == 2; }, 5));
  EXPECT_NEAR(app.now() - said, 3.0, 0.1);
  EXPECT_EQ(app.voice().texts().back(), play.Word().completed);
  EXPECT_TRUE(play.Tiles().empty());
  play.WaitFor(0);
  EXPECT_NEAR(app.now() - said, 3.25, 0.1);
  EXPECT_FALSE(play.Tiles().empty());
  const std::string first = play.Word().completed;
  play.PlaceAll();
  // The win says the word; the next word is said 1 s after its layout, with no instruction.
  ASSERT_TRUE(app.StepUntil([&] { return app.voice().texts().size() == 3; }, 5));
  EXPECT_EQ(app.voice().texts().back(), first);
  play.WaitFor(1);
  EXPECT_EQ(app.voice().texts(),
            (Strings{"Listen, then spell the word.", first, first, play.Word().completed}));
}

// Flags of a word half done never count when the set is opened again.
TEST_P(FillSpelling, AWordLeftHalfDoneNeverCountsWhenTheSetIsOpenedAgain) {
  const FillCase& c = GetParam();
  play.SetAllFlags();
  Open(c.setId);
  EXPECT_TRUE(play.board()->waiting());
  const std::vector<int> tiles = play.Tiles();
  ASSERT_GE(tiles.size(), 2u);
  ASSERT_TRUE(child.Drag(play.TilePath(tiles[0]), play.SlotPath(play.Target(tiles[0]))));
  child.PressBack();
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 5));
  ASSERT_TRUE(app.OpenSet(c.setId));
  play.WaitFor(0);
  EXPECT_FALSE(play.board()->flag(tiles[0]));
  for (std::size_t t = 1; t < tiles.size(); ++t) {
    ASSERT_TRUE(child.Drag(play.TilePath(tiles[t]), play.SlotPath(play.Target(tiles[t]))));
  }
  app.Step(0.5);
  EXPECT_TRUE(play.board()->waiting()) << "spelled without its first box filled";
}

// A slot of no kind (neither a gap, an empty box nor its tile's letter) stays as it is given:
// shown with no tile, never done; the word stays open and Back leaves.
TEST_P(FillSpelling, ASlotOfNoKindKeepsTheWordOpenAndBackLeaves) {
  const FillCase& c = GetParam();
  Open(c.setId);
  auto& next = play.board()->_activities[1];
  next.question[0] = "sp_ghost_q";
  play.PlaceAll();
  play.WaitFor(1);
  EXPECT_TRUE(play.Slot(1)->activeSelf());
  EXPECT_FALSE(play.Tile(1)->activeSelf());
  play.PlaceAll();
  app.Step(3);
  EXPECT_EQ(play.board()->currentActivity, 1);
  EXPECT_TRUE(play.board()->waiting());
  child.PressBack();
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 5));
  EXPECT_TRUE(app.doneList().empty());
}

// Each scene with a tile held over its box beside letters in place, and at a win.
TEST_P(FillSpelling, TheLookOfATileHeldOverItsBoxAndOfAWin) {
  const FillCase& c = GetParam();
  Open(c.firstLetterSet);
  const int k = play.Tiles().front();
  play.HoldOver(k, play.Target(k));
  EXPECT_TRUE(app.DrawFrame());
  play.LetGo();
  play.PlaceAll();
  app.Step(2.6);
  EXPECT_TRUE(app.DrawFrame());
}

}  // namespace
}  // namespace lumora
