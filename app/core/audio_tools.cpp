#include "app/core/audio_tools.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumora {

std::span<float> AudioTools::IncreaseVolume(std::span<float> samples, float volumeMultiplier) {
  if (std::isnan(volumeMultiplier) || volumeMultiplier == std::numeric_limits<float>::infinity()) {
    return samples;
  }
  if (!(volumeMultiplier > 0)) {
    // 0 or less is minus infinity decibels: silence.
    std::fill(samples.begin(), samples.end(), 0.0f);
    return samples;
  }
  // 10^(dB / 20) with dB = 20 log10(m) is m itself: the factor is used as given, so a gain of
  // 2 doubles exactly.
  const float gain = volumeMultiplier;
  for (float& s : samples) s *= gain;
  return samples;
}

}  // namespace lumora
