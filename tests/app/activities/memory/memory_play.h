#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/activities/memory/memory_card_game.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/world2d/box_collider_2d.h"
#include "tests/support/child.h"
#include "tests/support/test_engine.h"

namespace lumora::testing {

// Plays a memory scene the way a child does: by tapping its cards on the screen, in the whole
// app or on the fixture host. Card numbers are the game's deal order: 2k is Question(k+1),
// 2k+1 Answer(k+1).
class MemoryPlay {
 public:
  MemoryPlay(TestEngine& app, std::string scene)
      : app_(app), child_(app), scene_(std::move(scene)) {}

  Child& child() { return child_; }
  const std::string& scene() const { return scene_; }
  MemoryCardGame* game() {
    engine::Scene* s = app_.scenes().Get(scene_);
    return s ? s->FindFirst<MemoryCardGame>() : nullptr;
  }
  std::string Path(int card) const { return scene_ + ":" + MemoryCardGame::CardName(card); }
  // The text a local tap on the card sends.
  std::string Text(int card) const {
    return "_Playing:" + scene_ + "_" + MemoryCardGame::CardName(card) + "Selected";
  }
  bool ColliderOn(int card) {
    return game()->Card(card)->Get<engine::BoxCollider2D>()->enabled();
  }
  // The y turn of a card's face and back, in degrees (0 facing, 90 edge-on).
  float FaceTurn(int card) { return game()->Face(card)->transform().localEulerAngles().y; }
  float BackTurn(int card) { return game()->BackOf(card)->transform().localEulerAngles().y; }
  bool FaceUp(int card) {
    return std::abs(FaceTurn(card)) < 0.5f && std::abs(BackTurn(card) - 90) < 0.5f;
  }
  bool FaceDown(int card) {
    return std::abs(FaceTurn(card) - 90) < 0.5f && std::abs(BackTurn(card)) < 0.5f;
  }

  // Waits until the activity waits for answers and the card takes taps.
  void WaitTakes(int card) {
    ASSERT_TRUE(app_.StepUntil([&] { return game() && game()->waiting() && ColliderOn(card); }))
        << MemoryCardGame::CardName(card) << " never took taps";
  }
  // A tap on the card, once it takes taps; its text is expected.
  void TapCard(int card) {
    WaitTakes(card);
    ASSERT_TRUE(child_.Tap(Path(card)));
    expected.push_back(Text(card));
  }
  // A try on two cards that are no pair; waits until both have begun to turn back.
  void Mismatch(int first, int second) {
    TapCard(first);
    TapCard(second);
    ASSERT_TRUE(app_.StepUntil([&] { return ColliderOn(first) && ColliderOn(second); }, 2));
  }
  // Plays the current activity: a mismatch, then the pairs, in alternating order; with
  // tapWhileTurningDown the first card of the mismatch is tapped again as it turns down and
  // must end face up. Waits for the next activity unless this was the last one.
  void PlayActivity(bool tapWhileTurningDown) {
    MemoryCardGame& g = *game();
    const int before = g.currentActivity;
    Mismatch(0, 3);
    if (tapWhileTurningDown) {
      app_.Step(0.15);  // the face is turning edge-on
      ASSERT_FALSE(FaceUp(0));
      ASSERT_FALSE(FaceDown(0));
      TapCard(0);
      TapCard(1);
      app_.Step(0.7);
      EXPECT_TRUE(FaceUp(0)) << "face " << FaceTurn(0) << ", back " << BackTurn(0);
    } else {
      ASSERT_TRUE(app_.StepUntil([&] { return FaceDown(0) && FaceDown(3); }, 2));
    }
    for (int k = tapWhileTurningDown ? 1 : 0; k < g.pairCount(); ++k) {
      const bool answerFirst = k % 2 == 1;
      TapCard(2 * k + (answerFirst ? 1 : 0));
      TapCard(2 * k + (answerFirst ? 0 : 1));
    }
    if (before + 1 < g.ActivityCount()) {
      ASSERT_TRUE(app_.StepUntil([&] { return game()->currentActivity == before + 1; }, 5));
      WaitTakes(0);
    }
  }

  std::vector<std::string> expected;  // the texts the taps so far send, in order

 private:
  TestEngine& app_;
  Child child_;
  std::string scene_;
};

}  // namespace lumora::testing
