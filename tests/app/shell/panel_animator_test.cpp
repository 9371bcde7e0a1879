/*
 * Checks the frame stepping of a panel animation with made-up sprites and time steps. A call to
 * Step first decides whether the animation runs, by its start condition or because it is already
 * playing, and returns that; then it may advance the frame.
 */
#include "app/shell/panel_animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace lumora {
namespace {

std::vector<engine::SpritePtr> Frames(int n) {
  std::vector<engine::SpritePtr> frames;
  for (int i = 0; i < n; ++i) frames.push_back(std::make_shared<engine::Sprite>());
  return frames;
}

TEST(PanelAnimator, AdvancesOneFrameEveryFrameRateAndWrapsRound) {
  PanelAnimator a;
  const auto frames = Frames(3);
  std::vector<int> shown;
  for (int i = 0; i < 12; ++i) {
    EXPECT_TRUE(a.Step(true, frames, 0.02f));
    shown.push_back(a.currentFrame);
  }
  // A frame advances on every second call of 0.02 seconds, so twelve calls make six advances,
  // twice round the three frames.
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 1, 2, 2, 0, 0, 1, 1, 2, 2, 0}));
}

TEST(PanelAnimator, LongFrameAdvancesOnlyOneFrame) {
  PanelAnimator a;
  const auto frames = Frames(5);
  // A full second would cover many frames, but one call moves by one at most.
  a.Step(true, frames, 1.0f);
  EXPECT_EQ(a.currentFrame, 1);
}

TEST(PanelAnimator, WaitsForItsStartAndStopPlayingLastsWhileTheStartDoesNotHold) {
  PanelAnimator a;
  const auto none = Frames(0);
  EXPECT_FALSE(a.Step(false, none, 0.05f));  // the panel skips its back key
  EXPECT_TRUE(a.Step(true, none, 0.05f));    // started, but nothing to show
  EXPECT_EQ(a.currentFrame, 0);
  a.isPlaying = false;
  EXPECT_FALSE(a.Step(false, none, 0.05f));
  EXPECT_TRUE(a.Step(true, none, 0.05f));
}

TEST(PanelAnimator, WithoutLoopStopsAtTheWrap) {
  PanelAnimator a;
  a.loop = false;
  const auto frames = Frames(2);
  a.Step(true, frames, 0.04f);
  EXPECT_EQ(a.currentFrame, 1);
  // The start condition no longer holds here, but an animation already playing goes on without it.
  a.Step(false, frames, 0.04f);
  EXPECT_FALSE(a.isPlaying);
  EXPECT_EQ(a.currentFrame, 0);  // wrapped to 0, where it stops
}

}  // namespace
}  // namespace lumora
