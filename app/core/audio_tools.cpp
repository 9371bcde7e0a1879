#include "app/core/audio_tools.h"

#include <cmath>

namespace lumora {

std::span<float> AudioTools::IncreaseVolume(std::span<float> samples, float volumeMultiplier) {
  if (!(volumeMultiplier > 0) || !std::isfinite(volumeMultiplier)) return samples;
  // 10^(dB / 20) with dB = 20 log10(m) is m itself: the factor is used as given, so a gain of
  // 2 doubles exactly.
  const float gain = volumeMultiplier;
  for (float& s : samples) s *= gain;
  return samples;
}

}  // namespace lumora
