#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/activities/bodyparts/body_parts_memory.h"
#include "app/activities/memory/memory_scenes.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/memory/memory_play.h"
#include "tests/support/fixture_app.h"

namespace lumora {
namespace {

using testing::FixtureApp;
using testing::MemoryPlay;

long Count(const std::vector<std::string>& clips, const std::string& clip) {
  return std::count(clips.begin(), clips.end(), clip);
}

// A memory set opened singly on the fixture host.
class MemoryGame : public ::testing::Test {
 protected:
  explicit MemoryGame(engine::ScreenSize size = {1920, 1080}) : app(size) {}

  void Open(const std::string& scene, int setId) {
    play = std::make_unique<MemoryPlay>(app, scene);
    app.OpenSet(setId);
    ASSERT_TRUE(app.StepUntil([&] { return play->game() != nullptr; }));
  }
  MemoryCardGame& game() { return *play->game(); }
  // The moment the deal has switched the colliders on.
  void WaitForColliders() {
    ASSERT_TRUE(app.StepUntil([&] { return play->ColliderOn(0); })) << "the deal never ended";
  }
  bool ConfettiOn() { return game().confetti && game().confetti->activeSelf(); }

  FixtureApp app;
  std::unique_ptr<MemoryPlay> play;
};

TEST_F(MemoryGame, ThePairFlagsAreClearedBeforeTheCollidersGoOn) {
  Memory1::correct = {false, true};  // left by an earlier scene of the class
  Open("Memory1", 2101);
  WaitForColliders();
  // A pair found at once, in the deal's last quarter second, keeps its flag; the stale flag
  // of pair 2 counts for nothing.
  game().Question1Selected();
  game().Answer1Selected();
  app.Step(0.4);
  EXPECT_TRUE(game().PairFound(0));
  EXPECT_FALSE(game().PairFound(1));
  EXPECT_EQ(game().currentActivity, 0);
  game().Answer2Selected();
  game().Question2Selected();
  ASSERT_TRUE(app.StepUntil([&] { return game().currentActivity == 1; }, 3));
}

TEST_F(MemoryGame, AReplayedTurnActsOnlyOnAClosedCardWithNoWinRunning) {
  Open("Memory2", 2121);
  play->WaitTakes(0);
  app.ClearSent();
  game().Question1Selected();
  EXPECT_EQ(game().lastFlipped, game().Card(0));
  // The open card again: its collider is off, so nothing happens (no mismatch with itself).
  game().Question1Selected();
  app.Step(0.1);
  EXPECT_EQ(Count(app.playedClips(), "wrong"), 0);
  EXPECT_EQ(game().lastFlipped, game().Card(0));
  game().Answer1Selected();
  EXPECT_TRUE(game().PairFound(0));
  // A turn received twice: the second finds its card without a collider and is ignored, so a
  // found card never starts a try.
  game().Answer1Selected();
  EXPECT_EQ(game().lastFlipped, nullptr);

  game().Question2Selected();
  game().Answer2Selected();
  game().Answer3Selected();
  game().Question3Selected();
  app.Frame();  // the frame step finds the win
  ASSERT_FALSE(game().waiting());
  // During the win no turn is taken, even on a card whose collider is on; a first card held
  // into the next deal is forgotten there.
  game().Card(4)->Get<engine::BoxCollider2D>()->SetEnabled(true);
  game().Question3Selected();
  EXPECT_EQ(game().lastFlipped, nullptr);
  game().lastFlipped = game().Card(4);
  play->WaitTakes(0);
  EXPECT_EQ(game().currentActivity, 1);
  EXPECT_EQ(game().lastFlipped, nullptr);
  game().Question1Selected();
  EXPECT_EQ(game().lastFlipped, game().Card(0));
  EXPECT_EQ(Count(app.playedClips(), "wrong"), 0);
  EXPECT_TRUE(app.sent().empty());  // handlers send nothing
}

TEST_F(MemoryGame, ACardTappedWhileItTurnsDownEndsFaceUp) {
  Open("Memory9", 2221);
  play->Mismatch(0, 3);
  app.Step(0.2);  // both are turning down: the face is on its way edge-on
  ASSERT_FALSE(play->FaceUp(0));
  play->TapCard(0);
  app.Step(1.0);
  EXPECT_TRUE(play->FaceUp(0)) << "face " << play->FaceTurn(0) << ", back " << play->BackTurn(0);
  EXPECT_TRUE(play->FaceDown(3));
  EXPECT_EQ(game().lastFlipped, game().Card(0));
  play->TapCard(1);
  EXPECT_TRUE(game().PairFound(0));
}

TEST_F(MemoryGame, AnEmptyListStopsTheDealAfterTheFadeAndTheShuffle) {
  app.host().setNumber = 2099;  // no set of Memory1
  ASSERT_TRUE(app.LoadScene("Memory1"));
  play = std::make_unique<MemoryPlay>(app, "Memory1");
  app.Step(2);
  EXPECT_EQ(game().ActivityCount(), 0);
  EXPECT_TRUE(game().instructionText->text.empty());
  EXPECT_TRUE(game().loading->activeSelf());
  for (int c = 0; c < game().cardCount(); ++c) EXPECT_FALSE(play->ColliderOn(c));
  EXPECT_TRUE(app.voice().texts().empty());
  game().Speaker();  // says nothing past the list
  EXPECT_TRUE(app.voice().texts().empty());
  ASSERT_TRUE(play->child().Tap("Memory1:Frame/ButtonBack"));
  EXPECT_TRUE(app.StepUntil([&] { return !app.SceneLoaded("Memory1"); }, 2));
}

TEST_F(MemoryGame, AFailedFaceOrBackLoadLeavesItAsItWasAndTheCardsStillTakeTaps) {
  Open("Memory1", 2101);
  WaitForColliders();
  auto* scene = static_cast<Memory1*>(&game());
  scene->_activities[1].cards[0] = "no_such_face";
  scene->cardBack = "no_such_back";
  const engine::SpritePtr face = game().Face(0)->Get<engine::SpriteRenderer>()->sprite;
  const engine::SpritePtr back = game().BackOf(2)->Get<engine::SpriteRenderer>()->sprite;
  const engine::SpritePtr otherFace = game().Face(1)->Get<engine::SpriteRenderer>()->sprite;
  for (int c = 0; c < 4; ++c) play->TapCard(c);
  ASSERT_TRUE(app.StepUntil([&] { return game().currentActivity == 1; }, 3));
  play->WaitTakes(0);
  EXPECT_EQ(game().Face(0)->Get<engine::SpriteRenderer>()->sprite, face);
  EXPECT_NE(game().Face(1)->Get<engine::SpriteRenderer>()->sprite, otherFace);  // loaded
  EXPECT_EQ(game().BackOf(2)->Get<engine::SpriteRenderer>()->sprite, back);
  for (int c = 0; c < 4; ++c) play->TapCard(c);
  EXPECT_TRUE(app.StepUntil([&] { return game().currentActivity == 2; }, 3));
}

TEST_F(MemoryGame, Memory13ShowsItsConfettiInTheFrameItFindsTheWin) {
  Open("Memory13", 2241);
  play->WaitTakes(0);
  game().Question1Selected();
  game().Answer1Selected();
  game().Question2Selected();
  game().Answer2Selected();
  EXPECT_FALSE(ConfettiOn());
  app.Frame();
  EXPECT_FALSE(game().waiting());
  EXPECT_TRUE(ConfettiOn());
  EXPECT_EQ(Count(app.playedClips(), "activityWin"), 1);
}

// Played by ear: each card says its clip as it turns up, by a tap and by a replay; every face
// shows the speaker card.
TEST_F(MemoryGame, EachCardSaysItsClipAsItTurnsUpByATapOrAReplay) {
  Open("Memory7", 2191);
  play->WaitTakes(0);
  auto& scene = static_cast<Memory7&>(game());
  const std::string first = scene._activities[0].Key(0), second = scene._activities[0].Key(1);
  ASSERT_EQ(first, second);  // the two cards of a pair say the same
  EXPECT_EQ(Count(app.playedClips(), first), 0);
  play->TapCard(0);
  EXPECT_EQ(Count(app.playedClips(), first), 1);
  game().Answer1Selected();
  EXPECT_EQ(Count(app.playedClips(), first), 2);
  EXPECT_TRUE(game().PairFound(0));
  EXPECT_EQ(game().Face(0)->Get<engine::SpriteRenderer>()->sprite,
            game().Face(3)->Get<engine::SpriteRenderer>()->sprite);
  app.Step(0.6);
  EXPECT_TRUE(app.DrawFrame());
}

TEST_F(MemoryGame, WithoutItsPlayerASoundSceneTakesNoTapButReplaysStillAct) {
  Open("Memory8", 2211);
  play->WaitTakes(0);
  game().audioSource = nullptr;
  app.ClearSent();
  ASSERT_TRUE(play->child().Tap(play->Path(0)));
  app.Step(0.1);
  EXPECT_TRUE(play->ColliderOn(0));
  EXPECT_EQ(game().lastFlipped, nullptr);
  EXPECT_TRUE(app.sent().empty());
  game().Question1Selected();
  EXPECT_EQ(game().lastFlipped, game().Card(0));
}

TEST_F(MemoryGame, AFailedClipOrCommonFaceLoadKeepsTheOldOne) {
  Open("Memory7", 2191);
  play->WaitTakes(0);
  auto& scene = static_cast<Memory7&>(game());
  scene._activities[1].cards[0] = "no_such_clip";
  scene.cardFront = "no_such_face";
  const engine::AudioClipPtr clip = game().clips[0];
  const engine::SpritePtr face = game().Face(2)->Get<engine::SpriteRenderer>()->sprite;
  ASSERT_NE(clip, nullptr);
  game().Question1Selected();
  game().Answer1Selected();
  game().Question2Selected();
  game().Answer2Selected();
  ASSERT_TRUE(app.StepUntil([&] { return game().currentActivity == 1; }, 3));
  play->WaitTakes(0);
  EXPECT_EQ(game().clips[0], clip);
  EXPECT_NE(game().clips[1], clip);  // loaded: the next activity's word
  EXPECT_EQ(game().Face(2)->Get<engine::SpriteRenderer>()->sprite, face);
  for (int c = 0; c < 4; ++c) play->TapCard(c);
  EXPECT_TRUE(app.StepUntil([&] { return game().currentActivity == 2; }, 3));
}

class ScaledMemoryGame : public MemoryGame {
 protected:
  ScaledMemoryGame() : MemoryGame({2400, 1080}) {}  // 1.25 times as wide as 16:9
};

TEST_F(ScaledMemoryGame, OnlyTheCardsAreScaledSoFacesAndBacksScaleOnce) {
  Open("Memory1", 2101);
  WaitForColliders();
  const float card = game().Card(0)->transform().localScale().x;
  EXPECT_NEAR(card, 0.82f * 1.25f, 1e-3);
  EXPECT_FLOAT_EQ(game().Face(0)->transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(game().BackOf(0)->transform().localScale().x, 1.0f);
  EXPECT_NEAR(game().Face(0)->transform().lossyScale().x, card, 1e-3);
}

// What the child sees: a card mid-turn, a mismatch face up, a won activity; four pairs mid-turn
// and the body-part cards at a win.
TEST_F(MemoryGame, FourPairsMidTurnAndBodyPartsAtAWin) {
  {
    FixtureApp other;
    MemoryPlay four(other, "Memory4");
    ASSERT_TRUE(other.OpenSet(2141));
    four.child().WaitForScene("Memory4");
    other.Step(1.0);
    four.TapCard(0);
    four.TapCard(3);
    other.Step(0.15);
    EXPECT_TRUE(other.DrawFrame());
  }
  Open("BodyParts8", 1836);
  play->WaitTakes(0);
  app.Step(1.0);
  for (int c = 0; c < game().cardCount(); ++c) play->TapCard(c);
  app.Step(0.6);
  EXPECT_TRUE(ConfettiOn());
  EXPECT_TRUE(app.DrawFrame());
}

TEST_F(MemoryGame, ScreensLookAsTheChildSeesThem) {
  Open("Memory5", 2161);
  play->WaitTakes(0);
  app.Step(1.0);  // the cover has faded
  play->TapCard(0);
  app.Step(0.15);
  EXPECT_TRUE(app.DrawFrame());
  play->TapCard(3);
  app.Step(0.45);  // the second card is nearly up when both start back 0.5 s after it
  ASSERT_TRUE(play->FaceUp(0));
  ASSERT_LT(std::abs(play->FaceTurn(3)), 20.0f);
  EXPECT_TRUE(app.DrawFrame());
  ASSERT_TRUE(app.StepUntil([&] { return play->FaceDown(0) && play->FaceDown(3); }, 2));
  for (int c = 0; c < game().cardCount(); ++c) play->TapCard(c);
  app.Step(0.6);
  EXPECT_TRUE(ConfettiOn());
  EXPECT_TRUE(app.DrawFrame());
}

}  // namespace
}  // namespace lumora
