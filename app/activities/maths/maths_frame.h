#pragma once

#include <vector>

#include "app/activities/common/activity_base.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace lumora {

class ParentSet;

// The frame every maths scene stands in, whatever its mechanic (the option choice of
// MathsChoice, the lines of MathsLines on LineMatcher):
//   - a set ID outside the scene's fifteen plays its first set (kOutOfRange);
//   - the board's objects ("layout") are scaled once when the scene starts, with the scene's
//     position lists;
//   - every win stops the speech, chimes and praises the activity by its index; 0.5 s later
//     the confetti bursts at the scene's place ("confettiPos") as the board ("fades") fades
//     out; 0.25 s later the scene marks the dot and goes on (Celebrate, then the mechanic's
//     next activity or set win);
//   - the buttons are the activity base's (Back, Home, Replay, Next, Speaker).
// The lists and the place are scene data, declared flat among the scene's own fields.
struct MathsFrame {
  static constexpr OutOfRangeSet kOutOfRange = OutOfRangeSet::kFirst;
  // The waits of a win: from the praise to the confetti, and from the confetti to the dot.
  static constexpr double kConfettiWait = 0.5;
  static constexpr double kNextWait = 0.25;

  // Scaled once at the scene start, in order.
  std::vector<engine::GameObject*> layout;
  // Faded out at each win, in order.
  std::vector<engine::GameObject*> fades;
  // Where the confetti of a win bursts.
  engine::Vec3 confettiPos{0, -2, 1};

  // "layout", "fades" and "confettiPos".
  void Describe(engine::Fields& f);
  // "fades" and "confettiPos" alone, for a mechanic that scales its board itself.
  void DescribeWin(engine::Fields& f);
  // The win of activity `index` up to its dot: speech stopped, chime and praise, the confetti
  // with the board's fade-out, and the wait after it.
  engine::Routine Celebrate(ParentSet& scene, int index) const;
};

}  // namespace lumora
