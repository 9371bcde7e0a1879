#pragma once

#include <cstdint>
#include <random>

namespace lumora::engine {

// A pseudo-random generator with uniform draws. Class-wide generators of the app are seeded
// from the clock; tests seed them.
class Random {
 public:
  Random();  // seeded from the clock
  explicit Random(uint64_t seed) : gen_(seed) {}

  void Seed(uint64_t seed) { gen_.seed(seed); }
  // A uniform integer in [0, n); 0 when n <= 0.
  int Range(int n);
  // A uniform integer in [lo, hi].
  int Between(int lo, int hi);
  // A uniform float in [0, 1).
  float Value();

 private:
  std::mt19937_64 gen_;
};

}  // namespace lumora::engine
