#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace lumora::engine {

// 16-bit linear PCM as the speech services exchange it: a WAV file, or bare little-endian
// samples when the bytes carry no RIFF header.
namespace linear16 {

// The clip in the bytes: a 16-bit PCM WAV (its own rate and channels), or bare samples at
// bareRate, mono. nullptr for a WAV that is not 16-bit PCM or is cut short.
AudioClipPtr Decode(std::string_view bytes, int bareRate, std::string name = {});
// A 16-bit PCM WAV file of the samples.
std::string EncodeWav(const std::vector<int16_t>& samples, int rate, int channels = 1);
// Bare little-endian bytes of the samples.
std::string Bytes(const std::vector<int16_t>& samples);
// Mono samples at another rate (linear interpolation).
std::vector<int16_t> Resample(const std::vector<int16_t>& samples, int fromRate, int toRate);

}  // namespace linear16

}  // namespace lumora::engine
