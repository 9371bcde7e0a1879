#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/activities/spelling/spelling_scenes.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/spelling/spelling_play.h"

namespace lumora {
namespace {

using testing::SpellingPlay;
using Strings = std::vector<std::string>;
constexpr engine::Color kDotDone{0.0f, 0.4901961f, 1.0f, 1.0f};

// One fill-in scene: its level, a set whose words have a letter in two empty boxes, its
// instruction, and whether the word is said before the child starts.
struct FillCase {
  const char* scene;
  const char* level;
  int setId;
  const char* instruction;
  bool wordFirst;
  int firstLetterSet;  // a set whose words show their first letter
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.scene; }

const FillCase kFills[] = {
    {"SpellingsIntermediateSet1To55", "IncrementalSpelling", 380, "Fill in the missing letters.",
     false, 380},
    {"SpellingsAdvancedSet1To19", "SpellWord", 405, "Listen, then spell the word.", true, 393},
};

class FillSpelling : public ::testing::TestWithParam<FillCase> {
 protected:
  void Open(int setId) {
    child.OpenSetFromHome("Spellings", GetParam().level, setId);
    play.WaitFor(0);
    ASSERT_TRUE(app.StepUntil([&] { return play.board()->alphabetsPronunciation.done(); }, 10));
    // The letters' frames load in the background from launch; the held-tile look needs them.
    ASSERT_TRUE(app.StepUntil([&] { return app.gm().alphabetsAnimLoaded; }, 20));
  }
  // The slots of the word on show that stand filled from the start.
  std::vector<int> Prefilled() {
    std::vector<int> out;
    const auto& w = play.Word();
    for (int k = 1; k <= SpellingBoard::kSlots; ++k) {
      const auto i = static_cast<std::size_t>(k - 1);
      if (!w.question[i].empty() && w.question[i] == w.answer[i]) out.push_back(k);
    }
    return out;
  }

  testing::TestApp app;
  testing::Child child{app};
  SpellingPlay play{app, child, GetParam().scene};
};

INSTANTIATE_TEST_SUITE_P(TwoScenes, FillSpelling, ::testing::ValuesIn(kFills),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_P(FillSpelling, MissesRepeatedLettersAndTheWordThenTheSetIsRecordedWithItsDots) {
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
          return play.board() && play.board()->indexCounter[static_cast<std::size_t>(i)]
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
  EXPECT_EQ(app.gm().doneSetIds, std::vector<int>{c.setId});
  EXPECT_TRUE(app.PanelOn("CategorySpellingsPanel"));
  EXPECT_TRUE(testing::PlayingTexts(app).empty());
}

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
  testing::TestApp app;
  testing::Child child{app};
  SpellingPlay play{app, child, "SpellingsAdvancedSet1To19"};
  child.OpenSetFromHome("Spellings", "SpellWord", 393);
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
  child.OpenSet(c.level, c.setId);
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
  EXPECT_TRUE(app.gm().doneSetIds.empty());
}

// Level play: Replay from the finish panel starts again at the first word.
TEST_P(FillSpelling, ReplayFromTheFinishPanelStartsAgainAtTheFirstWord) {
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
  EXPECT_EQ(app.gm().doneSetIds.size(), 1u);
  play.PlaceAll();
  ASSERT_TRUE(app.StepUntil([&] { return play.board()->currentActivity == 1; }, 8));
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
