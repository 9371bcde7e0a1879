#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace lumora::engine {

// The samples of a WAV file: 16-bit PCM (8-bit PCM is widened), interleaved channels.
struct WavData {
  int rate = 0;
  int channels = 0;
  std::vector<int16_t> samples;
};

// Parses a RIFF/WAVE file in memory; nullopt (with the reason) for anything that is not
// uncompressed 8- or 16-bit PCM with a sane rate and channel count.
std::optional<WavData> ParseWav(const uint8_t* data, std::size_t size,
                                std::string* error = nullptr);
std::optional<WavData> ReadWavFile(const std::filesystem::path& file, std::string* error = nullptr);

// True when the bytes start like a RIFF/WAVE file.
bool LooksLikeWav(const uint8_t* data, std::size_t size);

// A clip from a WAV file, named name; nullptr when the file is missing or not a WAV.
AudioClipPtr ClipFromWavFile(const std::string& name, const std::filesystem::path& file,
                             std::string* error = nullptr);

// A clip from raw LINEAR16 samples: little-endian signed 16-bit mono at the given rate. When
// the bytes begin with a WAV header (as speech services send), the header is read and only
// its samples are kept; the header's own rate and channels then hold.
AudioClipPtr ClipFromLinear16(const std::string& name, const uint8_t* data, std::size_t size,
                              int rate);

}  // namespace lumora::engine
