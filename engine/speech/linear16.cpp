/*
 * Converts 16-bit little-endian PCM between bytes, WAV files and sample vectors, and changes its
 * sample rate. Decode takes either a WAV or bare samples and makes a clip; EncodeWav writes a
 * header in front of what Bytes gives. The small helpers assemble numbers byte by byte, so the
 * results do not depend on the machine's byte order or alignment.
 */
#include "engine/speech/linear16.h"

#include <cmath>
#include <cstring>

namespace lumora::engine::linear16 {

namespace {

uint32_t U32(const char* p) {
  const auto* b = reinterpret_cast<const uint8_t*>(p);
  // The top byte is widened before its shift because as an int it could reach the sign bit. The
  // bytes 80 3E 00 00 give 0x3E80, or 16000.
  return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
}
uint16_t U16(const char* p) {
  const auto* b = reinterpret_cast<const uint8_t*>(p);
  return static_cast<uint16_t>(b[0] | (b[1] << 8));
}
void Put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void Put16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}
std::vector<int16_t> Samples(std::string_view bytes) {
  // Halving rounds down, so an odd last byte is left out: 5 bytes give 2 samples.
  std::vector<int16_t> out(bytes.size() / 2);
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<int16_t>(U16(bytes.data() + 2 * i));
  }
  return out;
}

}  // namespace

AudioClipPtr Decode(std::string_view bytes, int bareRate, std::string name) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    return std::make_shared<AudioClip>(std::move(name), Samples(bytes), bareRate, 1);
  }
  int rate = 0;
  int channels = 0;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string_view id = bytes.substr(at, 4);
    const std::size_t size = U32(bytes.data() + at + 4);
    const std::size_t body = at + 8;
    if (id == "fmt ") {
      if (size < 16 || body + 16 > bytes.size()) return nullptr;
      const uint16_t format = U16(bytes.data() + body);
      channels = U16(bytes.data() + body + 2);
      rate = static_cast<int>(U32(bytes.data() + body + 4));
      const uint16_t bits = U16(bytes.data() + body + 14);
      // Only uncompressed (format 1) 16-bit audio fits Samples. A rate too large for int turns
      // negative in the cast and is refused here as well.
      if (format != 1 || bits != 16 || channels < 1 || rate <= 0) return nullptr;
    } else if (id == "data") {
      // A rate of 0 means that no "fmt " chunk came before the data, so the samples cannot be
      // interpreted.
      if (rate == 0) return nullptr;
      // A streamed WAV may give a larger data size than it holds: take what is there.
      const std::size_t available = bytes.size() - body;
      const std::string_view data = bytes.substr(body, size < available ? size : available);
      return std::make_shared<AudioClip>(std::move(name), Samples(data), rate, channels);
    }
    // The loop condition ensures body <= bytes.size(), so this subtraction cannot wrap.
    if (size > bytes.size() - body) return nullptr;
    // Chunks are padded to an even length: one of 5 bytes with its body at 20 puts the next at 26.
    at = body + size + (size & 1);
  }
  return nullptr;
}

std::string EncodeWav(const std::vector<int16_t>& samples, int rate, int channels) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::string out = "RIFF";
  // 36 counts what follows this field before the samples: "WAVE" (4), the fmt chunk (8 + 16) and
  // the data header (8). 100 mono samples give 236.
  Put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, static_cast<uint16_t>(channels));
  Put32(out, static_cast<uint32_t>(rate));
  Put32(out, static_cast<uint32_t>(rate * channels * 2));
  Put16(out, static_cast<uint16_t>(channels * 2));
  Put16(out, 16);
  out += "data";
  Put32(out, dataBytes);
  out += Bytes(samples);
  return out;
}

std::string Bytes(const std::vector<int16_t>& samples) {
  std::string out;
  out.reserve(samples.size() * 2);
  for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
  return out;
}

std::vector<int16_t> Resample(const std::vector<int16_t>& samples, int fromRate, int toRate) {
  if (fromRate == toRate || fromRate <= 0 || toRate <= 0 || samples.empty()) return samples;
  // step is the distance in input samples between two outputs. From 24000 to 16000 it is 1.5, so
  // {0, 100, 200} gives 2 samples: 0, and at 1.5 the midpoint 150.
  const double step = static_cast<double>(fromRate) / toRate;
  const auto count = static_cast<std::size_t>(static_cast<double>(samples.size()) / step);
  std::vector<int16_t> out(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double at = static_cast<double>(i) * step;
    const auto a = static_cast<std::size_t>(at);
    const double frac = at - static_cast<double>(a);
    const double x = samples[a];
    // Past the last sample there is no neighbour, so that sample is held.
    const double y = a + 1 < samples.size() ? samples[a + 1] : x;
    out[i] = static_cast<int16_t>(std::lround(x + (y - x) * frac));
  }
  return out;
}

}  // namespace lumora::engine::linear16
