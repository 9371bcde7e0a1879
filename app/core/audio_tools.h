#pragma once

#include <span>

namespace lumora {

// Functions on raw audio samples.
class AudioTools {
 public:
  // Scales every sample in place by the gain of volumeMultiplier (its decibels turned back
  // into a factor, which for a positive multiplier is the multiplier) and returns the same
  // samples. A multiplier of 0 or less silences them (every sample 0); NaN or infinity has no
  // gain to apply and leaves them as they are.
  static std::span<float> IncreaseVolume(std::span<float> samples, float volumeMultiplier);
};

}  // namespace lumora
