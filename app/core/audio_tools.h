#pragma once

#include <span>

namespace lumora {

// Functions on raw audio samples.
class AudioTools {
 public:
  // Scales every sample in place by the gain of volumeMultiplier (its decibels turned back
  // into a factor, which for a positive multiplier is the multiplier) and returns the same
  // samples. A multiplier of 0 or less, or one that is not finite, has no decibel value and
  // leaves the samples as they are.
  static std::span<float> IncreaseVolume(std::span<float> samples, float volumeMultiplier);
};

}  // namespace lumora
