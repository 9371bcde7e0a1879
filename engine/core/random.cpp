/*
 * Draws uniform numbers from one Mersenne Twister state that each draw advances, so a seed repeats
 * its results only for the same sequence of calls.
 */
#include "engine/core/random.h"

#include <chrono>

namespace lumora::engine {

Random::Random()
    : gen_(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

int Random::Range(int n) {
  // The distribution requires its lower bound not to exceed the upper.
  if (n <= 0) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(gen_);
}

int Random::Between(int lo, int hi) {
  if (hi < lo) return lo;
  return std::uniform_int_distribution<int>(lo, hi)(gen_);
}

float Random::Value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(gen_); }

}  // namespace lumora::engine
