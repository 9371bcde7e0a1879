#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/activities/spelling/spelling_scenes.h"
#include "app/core/progress.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/premaths/premaths_play.h"
#include "tests/app/activities/spelling/spelling_play.h"
#include "tests/support/child.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::CopyCase;
using testing::FillCase;
using testing::SpellingPlay;
using Strings = std::vector<std::string>;
constexpr engine::Color kDotDone{0.0f, 0.4901961f, 1.0f, 1.0f};

// The spelling sets played in the whole app: opened from the spellings menu by pointer, they
// end back in the menu or at the finish panel of the level.
using CopySpellingInApp = testing::CopySpellingOn<testing::TestApp>;
using FillSpellingInApp = testing::FillSpellingOn<testing::TestApp>;

INSTANTIATE_TEST_SUITE_P(TwoScenes, CopySpellingInApp, ::testing::ValuesIn(testing::kCopies),
                         [](const auto& info) { return std::string(info.param.scene); });
INSTANTIATE_TEST_SUITE_P(TwoScenes, FillSpellingInApp, ::testing::ValuesIn(testing::kFills),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_P(CopySpellingInApp, MissesRepeatedLettersEachLetterSoundAndTheWordThenTheSetIsRecorded) {
  const CopyCase& c = GetParam();
  Open(c.setId);
  ASSERT_EQ(play.board()->ActivityCount(), 4);
  app.ClearSent();
  Strings heard{"wrong", "wrong", "wrong"};
  Strings spoken{c.instruction};
  bool repeated = false, gap = false;
  for (int i = 0; i < 4; ++i) {
    play.WaitFor(i);
    const SpellingBoard::Activity word = play.Word();
    play.ExpectRow(c.references);
    gap = gap || play.HasGap();
    if (i == 0) {
      // Over nothing, over the slot of another letter (its collider is off) and over the
      // picture: back to where it rested, at scale 1.5, pickable, with the wrong-answer clip.
      const int k = play.Tiles().front();
      const int other = play.SlotOfAnotherLetter(k);
      ASSERT_GT(other, 0);
      const engine::Vec3 rest = play.Tile(k)->transform().position();
      ASSERT_TRUE(child.DragTo(play.TilePath(k), {-8.6f, -4.3f, 0}));
      ASSERT_TRUE(child.Drag(play.TilePath(k), play.SlotPath(other)));
      ASSERT_TRUE(
          child.DragTo(play.TilePath(k), play.board()->questionImage->transform().position()));
      EXPECT_EQ(testing::CountOf(app.playedClips(), "wrong"), 3);
      play.ExpectResting(k, rest);
      EXPECT_TRUE(play.Slot(other)->activeSelf());
    }
    const std::vector<int> tiles = play.Tiles();
    for (std::size_t t = 0; t < tiles.size(); ++t) {
      const int k = tiles[t];
      const int slot = play.Target(k);
      repeated = repeated || slot != k;
      const engine::Vec3 at = play.Slot(slot)->transform().position();
      ASSERT_TRUE(child.Drag(play.TilePath(k), play.SlotPath(slot)));
      heard.push_back(word.answer[static_cast<std::size_t>(k - 1)] + "_pronunciation");
      // Placed: on the slot, which is gone, at scale 1.25, never to be picked again.
      EXPECT_FALSE(play.Slot(slot)->activeSelf());
      EXPECT_NEAR(play.Tile(k)->transform().position().x, at.x, 1e-4);
      EXPECT_NEAR(play.Tile(k)->transform().position().y, at.y, 1e-4);
      EXPECT_EQ(play.Tile(k)->transform().localScale(), (engine::Vec3{1.25f, 1.25f, 1.25f}));
      EXPECT_FALSE(play.Tile(k)->Get<engine::BoxCollider2D>()->enabled());
      // The word is spelled in the frame of its last tile, not before.
      EXPECT_EQ(play.board()->waiting(), t + 1 < tiles.size());
    }
    spoken.push_back(word.completed);
  }
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 10));
  EXPECT_TRUE(repeated);
  EXPECT_TRUE(gap);
  EXPECT_EQ(testing::Heard(app.playedClips(), testing::LetterClipsAndWrong()), heard);
  EXPECT_EQ(app.voice().texts(), spoken);
  EXPECT_EQ(testing::CountOf(app.playedClips(), "activityWin"), 4);
  EXPECT_EQ(app.progress().doneSetIds, std::vector<int>{c.setId});
  EXPECT_TRUE(app.PanelOn("CategorySpellingsPanel"));
  EXPECT_TRUE(testing::PlayingTexts(app).empty());
}

// Level play: the finish panel's Replay starts the set again at its first word, dots reset.
TEST(CopySpellingLevel, ReplayFromTheFinishPanelStartsAgainAtTheFirstWord) {
  testing::TestApp app;
  testing::Child child{app};
  SpellingPlay play{app, child, "SpellingsBasicSet1To20"};
  child.ReachHome();
  child.OpenCategory("Spellings");
  child.PlayLevel("CopySpelling");
  for (int i = 0; i < 4; ++i) {
    play.WaitFor(i);
    play.PlaceAll();
  }
  ASSERT_TRUE(child.Tap(play.At("Frame/FinishPanel/Card/Replay")));
  play.WaitFor(0);
  EXPECT_EQ(play.board()->currentActivity, 0);
  for (auto* dot : play.board()->indexCounter) {
    EXPECT_EQ(dot->Get<engine::SpriteRenderer>()->color,
              (engine::Color{0.8196079f, 0.8196079f, 0.8196079f, 1.0f}));
  }
  EXPECT_EQ(app.progress().doneSetIds, std::vector<int>{301});
  play.PlaceAll();
  ASSERT_TRUE(app.StepUntil([&] { return play.board()->currentActivity == 1; }, 5));
}

TEST_P(FillSpellingInApp, MissesRepeatedLettersAndTheWordThenTheSetIsRecordedWithItsDots) {
  const FillCase& c = GetParam();
  Open(c.setId);
  ASSERT_EQ(play.board()->ActivityCount(), 4);
  Strings heard{"wrong"};
  Strings spoken{c.instruction};
  bool repeated = false;
  for (int i = 0; i < 4; ++i) {
    play.WaitFor(i);
    const SpellingBoard::Activity word = play.Word();
    if (c.wordFirst) spoken.push_back(word.completed);
    // Before any tile can be picked, the instruction (once) and, where it is said first, the
    // word have been spoken.
    EXPECT_EQ(app.voice().texts(), spoken);
    play.ExpectRow(false);
    // A letter standing in its slot has no tile and counts as done.
    for (int k : Prefilled()) {
      EXPECT_TRUE(play.Slot(k)->activeSelf()) << k;
      EXPECT_FALSE(play.Tile(k)->activeSelf()) << k;
      EXPECT_TRUE(play.board()->flag(k)) << k;
    }
    const std::vector<int> tiles = play.Tiles();
    for (int k = 1; k <= SpellingBoard::kSlots; ++k) {
      const bool box = word.question[static_cast<std::size_t>(k - 1)] == SpellingBoard::kEmptyBox;
      EXPECT_EQ(play.Tile(k)->activeSelf(), box) << k;
    }
    if (i == 0) {
      const int k = tiles.front();
      const engine::Vec3 rest = play.Tile(k)->transform().position();
      ASSERT_TRUE(child.DragTo(play.TilePath(k), {-8.6f, -4.3f, 0}));
      play.ExpectResting(k, rest);
    }
    for (std::size_t t = 0; t < tiles.size(); ++t) {
      const int k = tiles[t];
      const int slot = play.Target(k);
      repeated = repeated || slot != k;
      ASSERT_TRUE(child.Drag(play.TilePath(k), play.SlotPath(slot)));
      heard.push_back(word.answer[static_cast<std::size_t>(k - 1)] + "_pronunciation");
      EXPECT_FALSE(play.Slot(slot)->activeSelf());
      EXPECT_EQ(play.board()->waiting(), t + 1 < tiles.size());
    }
    spoken.push_back(word.completed);
    ASSERT_TRUE(app.StepUntil(
        [&] {
          return play.board() && play.board()
                                         ->indexCounter[static_cast<std::size_t>(i)]
                                         ->Get<engine::SpriteRenderer>()
                                         ->color == kDotDone;
        },
        5));
  }
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 10));
  EXPECT_TRUE(repeated);
  EXPECT_EQ(testing::Heard(app.playedClips(), testing::LetterClipsAndWrong()), heard);
  EXPECT_EQ(app.voice().texts(), spoken);
  EXPECT_EQ(testing::CountOf(app.playedClips(), "activityWin"), 4);
  EXPECT_EQ(app.progress().doneSetIds, std::vector<int>{c.setId});
  EXPECT_TRUE(app.PanelOn("CategorySpellingsPanel"));
  EXPECT_TRUE(testing::PlayingTexts(app).empty());
}

// Level play: Replay from the finish panel starts again at the first word.
TEST_P(FillSpellingInApp, ReplayFromTheFinishPanelStartsAgainAtTheFirstWord) {
  const FillCase& c = GetParam();
  child.ReachHome();
  child.OpenCategory("Spellings");
  child.PlayLevel(c.level);
  for (int i = 0; i < 4; ++i) {
    play.WaitFor(i);
    play.PlaceAll();
  }
  ASSERT_TRUE(child.Tap(play.At("Frame/FinishPanel/Card/Replay")));
  play.WaitFor(0);
  EXPECT_EQ(app.progress().doneSetIds.size(), 1u);
  play.PlaceAll();
  ASSERT_TRUE(app.StepUntil([&] { return play.board()->currentActivity == 1; }, 8));
}

}  // namespace
}  // namespace lumora
