#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/activities/spelling/spelling_scenes.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/physics_2d.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/spelling/spelling_play.h"
#include "tests/support/fixture_app.h"

namespace lumora {
namespace {

using testing::CopyCase;
using testing::kCopies;
using testing::SpellingPlay;

// The mechanic on the fixture host; the plays that end in the menu or the finish panel are in
// spelling_in_app_test.cpp.
using CopySpelling = testing::CopySpellingOn<testing::FixtureApp>;

INSTANTIATE_TEST_SUITE_P(TwoScenes, CopySpelling, ::testing::ValuesIn(kCopies),
                         [](const auto& info) { return std::string(info.param.scene); });

// Flags left from a word half done (or from anything before) never count on the next visit.
TEST_P(CopySpelling, AWordLeftHalfDoneNeverCountsWhenTheSetIsOpenedAgain) {
  const CopyCase& c = GetParam();
  play.SetAllFlags();
  Open(c.setId);
  EXPECT_TRUE(play.board()->waiting());
  const std::vector<int> tiles = play.Tiles();
  ASSERT_GE(tiles.size(), 3u);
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
  EXPECT_TRUE(play.board()->waiting()) << "spelled without its first letter";
  ASSERT_TRUE(child.Drag(play.TilePath(tiles[0]), play.SlotPath(play.Target(tiles[0]))));
  EXPECT_FALSE(play.board()->waiting());
}

// After a long word, a short one leaves every slot and tile it does not lay out inactive,
// colliders off: nothing invisible waits at the origin to be picked up or filled.
TEST_P(CopySpelling, AShorterWordAfterALongerOneLeavesNothingInvisibleToPickOrFill) {
  const CopyCase& c = GetParam();
  Open(c.longFirst);
  ASSERT_EQ(play.Word().wordCount, 10);  // "fire truck"
  // The next word is a three-letter one.
  const int shortSet = c.shortWords - play.board()->setRange().first;
  play.board()->_activities[1] = play.board()->sets.lists[static_cast<std::size_t>(shortSet)][0];
  play.PlaceAll();
  play.WaitFor(1);
  ASSERT_EQ(play.Word().wordCount, 3);
  for (int k = 1; k <= SpellingBoard::kSlots; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(play.Slot(k)->activeSelf(), k <= 3);
    EXPECT_EQ(play.Tile(k)->activeSelf(), k <= 3);
    EXPECT_EQ(play.Tile(k)->Get<engine::BoxCollider2D>()->enabled(), k <= 3);
    EXPECT_FALSE(play.Slot(k)->Get<engine::BoxCollider2D>()->enabled());
    if (c.references) {
      EXPECT_EQ(play.Reference(k)->activeSelf(), k <= 3);
    }
  }
  // A press and release where the unused tiles were gathered picks nothing and says nothing.
  const auto origin = engine::Physics2D::WorldToScreen(app.engine(), {0, 0, 0});
  ASSERT_TRUE(origin);
  app.DragScreen(*origin, *origin + engine::Vec2{40, 0}, 3);
  EXPECT_EQ(play.board()->drag.held(), nullptr);
  EXPECT_EQ(testing::CountOf(app.playedClips(), "wrong"), 0);
  play.PlaceAll();
  ASSERT_TRUE(app.StepUntil([&] { return play.board()->currentActivity == 2; }, 5));
}

// A picture that does not load leaves what the object showed, and the word is still spelled.
TEST_P(CopySpelling, APictureThatFailsToLoadNeverBlocksTheWord) {
  Open(GetParam().setId);
  auto& next = play.board()->_activities[1];
  next.questionImage = "no_such_picture";
  next.question[0] = "no_such_slot";
  next.answer[0] = "no_such_letter";
  const std::string picture = play.SpriteOf(play.board()->questionImage);
  play.PlaceAll();
  play.WaitFor(1);
  EXPECT_EQ(play.SpriteOf(play.board()->questionImage), picture);
  EXPECT_TRUE(play.Tile(1)->activeSelf());
  EXPECT_TRUE(play.Tile(1)->Get<engine::BoxCollider2D>()->enabled());
  play.PlaceAll();
  ASSERT_TRUE(app.StepUntil([&] { return play.board()->currentActivity == 2; }, 5));
}

// A set ID outside the range: no word, the loading display stays, Back leaves.
TEST_P(CopySpelling, AnUnknownSetIdKeepsTheLoadingDisplayAndBackLeaves) {
  app.host().setNumber = 999;
  ASSERT_TRUE(app.LoadScene(GetParam().scene));
  app.Step(2);
  ASSERT_NE(play.board(), nullptr);
  EXPECT_EQ(play.board()->ActivityCount(), 0);
  EXPECT_TRUE(play.board()->loading->activeSelf());
  EXPECT_FALSE(play.board()->waiting());
  play.board()->Speaker();
  app.Step(0.5);
  EXPECT_TRUE(app.voice().texts().empty());
  play.board()->Back();
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(GetParam().scene); }, 3));
  EXPECT_TRUE(app.doneList().empty());
}

// A held tile shows its letter's frames in place of its picture, animating while held.
TEST_P(CopySpelling, AHeldTileAnimatesItsLetterAndTheLookOfHoldingAndWinning) {
  const CopyCase& c = GetParam();
  Open(c.shortWords);
  const std::vector<int> tiles = play.Tiles();
  ASSERT_TRUE(child.Drag(play.TilePath(tiles[0]), play.SlotPath(play.Target(tiles[0]))));
  const int k = tiles[1];
  engine::GameObject* tile = play.Tile(k);
  const std::string letter = play.Word().answer[static_cast<std::size_t>(k - 1)];
  play.HoldOver(k, play.Target(k));
  engine::GameObject* frame = tile->Child(0);
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->activeSelf());
  EXPECT_FALSE(tile->Get<engine::SpriteRenderer>()->enabled());
  EXPECT_EQ(tile->transform().localScale(), (engine::Vec3{2, 2, 2}));
  const std::string first = play.SpriteOf(frame);
  EXPECT_EQ(first.substr(0, 1), letter);
  app.Step(0.2);
  EXPECT_NE(play.SpriteOf(frame), first);
  EXPECT_TRUE(app.DrawFrame());
  play.LetGo();
  EXPECT_FALSE(frame->activeSelf());
  EXPECT_TRUE(tile->Get<engine::SpriteRenderer>()->enabled());
  play.PlaceAll();
  app.Step(2.6);
  EXPECT_TRUE(app.DrawFrame());
}

TEST(SpellingBoardNames, OnlyExactSlotAndTileNamesAreRead) {
  const struct {
    const char* name;
    int slot;
    int tile;
  } kNames[] = {
      {"Question1", 1, 0},  {"Question15", 15, 0}, {"Question16", 0, 0}, {"Question0", 0, 0},
      {"Question01", 0, 0}, {"Question", 0, 0},    {"Question1a", 0, 0}, {"Questio1", 0, 0},
      {"Answer7", 0, 7},    {"Answer15", 0, 15},   {"Answer150", 0, 0},  {"AnswerBg1", 0, 0},
      {"Answer-1", 0, 0},   {"answer1", 0, 0},
  };
  for (const auto& n : kNames) {
    EXPECT_EQ(SpellingBoard::SlotNumber(n.name), n.slot) << n.name;
    EXPECT_EQ(SpellingBoard::TileNumber(n.name), n.tile) << n.name;
  }
}

}  // namespace
}  // namespace lumora
