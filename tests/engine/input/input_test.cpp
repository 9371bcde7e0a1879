#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/test_engine.h"

namespace lumora::engine {
namespace {

// What one frame shows of the pointer.
struct Seen {
  bool down, held, up;
  TouchPhase phase;
  Vec2 position;
  bool operator==(const Seen&) const = default;
};

Seen Look(Input& in) {
  return {in.pointerWentDown(), in.pointerHeld(), in.pointerWentUp(), in.touchPhase(),
          in.pointerPosition()};
}

TEST(Pointer, PhasesOverADragCarryThePositionOnEveryFrame) {
  testing::TestEngine t;
  Input& in = t.engine().input();
  std::vector<Seen> frames;
  t.PointerDown({100, 200});
  t.Frame();
  frames.push_back(Look(in));
  t.PointerMove({150, 220});
  t.Frame();
  frames.push_back(Look(in));
  t.Frame();  // held, not moving
  frames.push_back(Look(in));
  t.PointerMove({300, 240});
  t.PointerUp({310, 250});
  t.Frame();
  frames.push_back(Look(in));
  t.Frame();
  frames.push_back(Look(in));
  const std::vector<Seen> expected = {
      {true, true, false, TouchPhase::kBegan, {100, 200}},
      {false, true, false, TouchPhase::kMoved, {150, 220}},
      {false, true, false, TouchPhase::kStationary, {150, 220}},
      {false, false, true, TouchPhase::kEnded, {310, 250}},
      {false, false, false, TouchPhase::kNone, {310, 250}},
  };
  EXPECT_EQ(frames, expected);
}

// The screen changes under a press made on the picture before: that press and its release are
// dropped; a press made once the new picture shows is taken, and one already taken goes on.
TEST(Pointer, PressesMadeBeforeTheNextPictureShowsCanBeDropped) {
  Input in;
  in.QueuePointerDown({10, 10});
  in.IgnorePressesUntilShown();
  in.QueuePointerUp({10, 10});
  in.BeginFrame();
  EXPECT_EQ(Look(in), (Seen{false, false, false, TouchPhase::kNone, {10, 10}}));
  in.BeginFrame();
  EXPECT_FALSE(in.pointerWentUp());
  in.PictureShown();
  in.QueuePointerDown({20, 20});
  in.BeginFrame();
  EXPECT_EQ(Look(in), (Seen{true, true, false, TouchPhase::kBegan, {20, 20}}));
  in.IgnorePressesUntilShown();
  in.QueuePointerUp({30, 30});
  in.BeginFrame();
  EXPECT_EQ(Look(in), (Seen{false, false, true, TouchPhase::kEnded, {30, 30}}));
}

}  // namespace
}  // namespace lumora::engine
