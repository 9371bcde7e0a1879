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

}  // namespace
}  // namespace lumora::engine
