#pragma once

#include <cstdint>

namespace lumora::engine {

// The frame clock. Everything that measures time (waits, tweens, animations) reads it;
// nothing reads the wall clock.
struct Time {
  double time = 0;          // seconds since start, at the beginning of this frame
  float deltaTime = 0;      // seconds since the previous frame
  uint64_t frameCount = 0;  // frames begun so far
};

// Tolerance when comparing accumulated frame times with a due time.
inline constexpr double kTimeEpsilon = 1e-6;

}  // namespace lumora::engine
