#include "app/core/audio_tools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace lumora {
namespace {

struct GainCase {
  float multiplier;
  float factor;  // what each sample is multiplied by
};
void PrintTo(const GainCase& c, std::ostream* os) { *os << "x" << c.multiplier; }

class IncreaseVolume : public ::testing::TestWithParam<GainCase> {};

TEST_P(IncreaseVolume, ScalesEverySampleInPlaceByTheGain) {
  std::vector<float> samples{0.25f, -0.5f, 0.0f, 0.125f};
  const std::vector<float> before = samples;
  const std::span<float> out = AudioTools::IncreaseVolume(samples, GetParam().multiplier);
  EXPECT_EQ(out.data(), samples.data());  // the same samples, not a copy
  for (std::size_t i = 0; i < samples.size(); ++i) {
    EXPECT_FALSE(std::isnan(samples[i]));
    EXPECT_EQ(samples[i], before[i] * GetParam().factor) << i;
  }
}

// A multiplier of 0 or less is minus infinity decibels: silence. NaN and infinity have no gain
// to apply: the samples stay as they are, not NaN.
INSTANTIATE_TEST_SUITE_P(Multipliers, IncreaseVolume,
                         ::testing::Values(GainCase{1, 1}, GainCase{2, 2}, GainCase{0.5f, 0.5f},
                                           GainCase{0, 0}, GainCase{-0.0f, 0}, GainCase{-1, 0},
                                           GainCase{-std::numeric_limits<float>::infinity(), 0},
                                           GainCase{std::numeric_limits<float>::quiet_NaN(), 1},
                                           GainCase{std::numeric_limits<float>::infinity(), 1}));

}  // namespace
}  // namespace lumora
