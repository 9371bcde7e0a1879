/*
 * Reads WAV bytes into 16-bit samples and wraps them as clips. ParseWav walks the chunks that
 * follow the 12-byte RIFF header, remembers the format chunk and returns at the first data chunk,
 * so whatever comes after that is not read. Failures come back as an empty result, with a short
 * reason when the caller passed a string for it.
 */
#include "engine/audio/wav.h"

#include <cstring>

#include "engine/core/file_bytes.h"

namespace lumora::engine {

namespace {

constexpr int kMaxRate = 384000;
constexpr int kMaxChannels = 8;

// Built from single bytes, so neither the machine's byte order nor the pointer's alignment
// matters. The casts keep a high top byte from being shifted into the sign bit of an int.
uint32_t Le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

std::optional<WavData> Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return std::nullopt;
}

// An odd byte at the end is dropped: 5 bytes give 2 samples.
std::vector<int16_t> Samples16(const uint8_t* p, std::size_t bytes) {
  std::vector<int16_t> out(bytes / 2);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int16_t>(Le16(p + 2 * i));
  return out;
}

}  // namespace

bool LooksLikeWav(const uint8_t* data, std::size_t size) {
  return size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0;
}

std::optional<WavData> ParseWav(const uint8_t* data, std::size_t size, std::string* error) {
  if (!LooksLikeWav(data, size)) return Fail(error, "not a RIFF/WAVE file");
  int format = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
  bool haveFormat = false;
  std::size_t pos = 12;
  // Goes on only while a whole 8-byte chunk header fits, so the id and length reads stay inside
  // the buffer.
  while (pos + 8 <= size) {
    const uint32_t len = Le32(data + pos + 4);
    const uint8_t* body = data + pos + 8;
    // A chunk that claims more than the file holds is cut at the end of the file (streams
    // written before their length was known say 0 or 0xFFFFFFFF).
    const std::size_t avail = size - (pos + 8);
    const std::size_t n = len > avail ? avail : len;
    if (std::memcmp(data + pos, "fmt ", 4) == 0) {
      // The bit depth sits in bytes 14 and 15 of the body, so 16 bytes are the least that can be
      // read.
      if (n < 16) return Fail(error, "short format chunk");
      format = Le16(body);
      channels = Le16(body + 2);
      rate = Le32(body + 4);
      bits = Le16(body + 14);
      // The sub-format's code is in bytes 24 and 25. A shorter extensible chunk keeps 0xFFFE and
      // is later refused as not PCM.
      if (format == 0xFFFE && n >= 26) format = Le16(body + 24);  // extensible: sub-format
      haveFormat = true;
    } else if (std::memcmp(data + pos, "data", 4) == 0) {
      if (!haveFormat) return Fail(error, "data before format");
      if (format != 1) return Fail(error, "not PCM");
      if (channels < 1 || channels > kMaxChannels) return Fail(error, "bad channel count");
      if (rate < 1 || rate > kMaxRate) return Fail(error, "bad sample rate");
      WavData out;
      out.rate = static_cast<int>(rate);
      out.channels = channels;
      if (bits == 16) {
        out.samples = Samples16(body, n);
      } else if (bits == 8) {
        out.samples.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
          // 8-bit samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and
          // 255 becomes 32512.
          out.samples[i] = static_cast<int16_t>((static_cast<int>(body[i]) - 128) << 8);
        }
      } else {
        return Fail(error, "only 8- and 16-bit samples");
      }
      // Drops an incomplete last frame, so 7 samples in 2 channels become 6 and the size stays a
      // multiple of the channel count.
      out.samples.resize(out.samples.size() - out.samples.size() % channels);
      return out;
    }
    // Chunks are padded to an even length: a 5-byte body moves pos on by 8 + 5 + 1 = 14. Even an
    // empty chunk moves it by 8, so the loop ends.
    pos += 8 + n + (n & 1);
  }
  return Fail(error, "no data chunk");
}

std::optional<WavData> ReadWavFile(const std::filesystem::path& file, std::string* error) {
  std::vector<uint8_t> bytes;
  if (!ReadFileBytes(file, bytes)) return Fail(error, "cannot open file");
  return ParseWav(bytes.data(), bytes.size(), error);
}

AudioClipPtr ClipFromWavFile(const std::string& name, const std::filesystem::path& file,
                             std::string* error) {
  auto wav = ReadWavFile(file, error);
  if (!wav) return nullptr;
  return std::make_shared<AudioClip>(name, std::move(wav->samples), wav->rate, wav->channels);
}

AudioClipPtr ClipFromLinear16(const std::string& name, const uint8_t* data, std::size_t size,
                              int rate) {
  if (LooksLikeWav(data, size)) {
    if (auto wav = ParseWav(data, size)) {
      return std::make_shared<AudioClip>(name, std::move(wav->samples), wav->rate, wav->channels);
    }
    // Bytes with a WAV header that do not parse are refused; taken as raw samples, the header
    // itself would sound as noise.
    return nullptr;
  }
  // Raw samples carry no rate of their own, so the caller's must pass the same limits as a
  // header's.
  if (rate < 1 || rate > kMaxRate) return nullptr;
  return std::make_shared<AudioClip>(name, Samples16(data, size), rate, 1);
}

}  // namespace lumora::engine
