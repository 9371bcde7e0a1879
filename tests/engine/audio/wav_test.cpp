/*
 * Builds WAV files and bare samples in memory and checks how they are turned into clips. MakeWav
 * lays out a header and data, and tests then change single fields or cut the bytes short to reach
 * one refusal or repair at a time. RawBytes gives the same samples without a header, so both ways
 * into ClipFromLinear16 can be compared. The last test reads a clip from the assets folder and
 * tries a path that does not exist.
 */
#include "engine/audio/wav.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"

namespace lumora::engine {
namespace {

// A 16-bit PCM WAV file in memory.
std::vector<uint8_t> MakeWav(const std::vector<int16_t>& samples, int rate, int channels = 1,
                             uint16_t format = 1) {
  std::vector<uint8_t> out;
  // WAV numbers are little-endian; shifting the bytes out lowest first gives that order on any
  // machine.
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto put16 = [&](uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
  };
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  tag("RIFF");
  put32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  put32(16);
  put16(format);
  put16(static_cast<uint16_t>(channels));
  put32(static_cast<uint32_t>(rate));
  put32(static_cast<uint32_t>(rate * channels * 2));
  // Bytes in one frame, a sample for each channel: 2 for mono, 4 for stereo.
  put16(static_cast<uint16_t>(channels * 2));
  put16(16);
  tag("data");
  put32(dataBytes);
  for (int16_t s : samples) put16(static_cast<uint16_t>(s));
  return out;
}

// Lowest byte first, as in the WAV data: -2 becomes FE FF.
std::vector<uint8_t> RawBytes(const std::vector<int16_t>& samples) {
  std::vector<uint8_t> out;
  for (int16_t s : samples) {
    out.push_back(static_cast<uint8_t>(s & 0xFF));
    out.push_back(static_cast<uint8_t>((static_cast<uint16_t>(s) >> 8) & 0xFF));
  }
  return out;
}

// Holds both ends of the 16-bit range and small negatives, so a lost sign or swapped bytes would
// show.
const std::vector<int16_t> kSamples = {0, 1000, -1000, 32767, -32768, 12345, -2, 7};

TEST(RawSampleClip, WithAndWithoutAWavHeaderHoldsTheSameSamples) {
  const auto raw = RawBytes(kSamples);
  const auto wav = MakeWav(kSamples, 24000);
  AudioClipPtr plain = ClipFromLinear16("speech", raw.data(), raw.size(), 24000);
  AudioClipPtr headed = ClipFromLinear16("speech", wav.data(), wav.size(), 24000);
  ASSERT_TRUE(plain && headed);
  EXPECT_EQ(plain->samples(), kSamples);
  EXPECT_EQ(headed->samples(), kSamples);  // the 44 header bytes are not played as sound
  EXPECT_EQ(headed->rate(), 24000);
  EXPECT_DOUBLE_EQ(plain->length(), headed->length());
}

TEST(RawSampleClip, TheHeadersRateHoldsOverTheOneAskedFor) {
  const auto wav = MakeWav(kSamples, 16000);
  AudioClipPtr c = ClipFromLinear16("speech", wav.data(), wav.size(), 24000);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->rate(), 16000);
}

TEST(RawSampleClip, AnOddTrailingByteIsDropped) {
  auto raw = RawBytes(kSamples);
  // Makes 17 bytes: eight whole samples and half of a ninth.
  raw.push_back(0x7F);
  AudioClipPtr c = ClipFromLinear16("speech", raw.data(), raw.size(), 24000);
  EXPECT_EQ(c->samples(), kSamples);
}

TEST(ParseWav, RefusesWhatIsNotPlainPcm) {
  std::string why;
  const char junk[] = "not a wav file at all, just text";
  EXPECT_FALSE(ParseWav(reinterpret_cast<const uint8_t*>(junk), sizeof junk, &why));
  const auto adpcm = MakeWav(kSamples, 8000, 1, /*format=*/2);
  EXPECT_FALSE(ParseWav(adpcm.data(), adpcm.size(), &why));
  EXPECT_EQ(why, "not PCM");
  // The header is well formed but for its rate of 0, which gives samples no duration.
  const auto noRate = MakeWav(kSamples, 0);
  EXPECT_FALSE(ParseWav(noRate.data(), noRate.size(), &why));
  auto header = MakeWav({}, 8000);
  // 12 bytes of RIFF header and 8 of chunk tag and size make 20, so the chunk promises 16 bytes
  // and none follow.
  header.resize(20);  // the format chunk cut short
  EXPECT_FALSE(ParseWav(header.data(), header.size(), &why));
}

TEST(ParseWav, ADataChunkLongerThanTheFileIsCutAtTheEnd) {
  auto wav = MakeWav(kSamples, 8000);
  const uint32_t claimed = 0xFFFFFFFF;  // a stream written before its length was known
  // The data size lies at offset 40: 12 bytes of RIFF header, 24 of format chunk and 4 of the data
  // tag.
  std::memcpy(wav.data() + 40, &claimed, 4);
  auto parsed = ParseWav(wav.data(), wav.size());
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->samples, kSamples);
}

TEST(ParseWav, StereoKeepsWholeFrames) {
  // Five samples make two and a half stereo frames; the lone fifth is dropped, as keeping it would
  // leave a frame without its right side.
  const auto wav = MakeWav({1, 2, 3, 4, 5}, 8000, 2);
  auto parsed = ParseWav(wav.data(), wav.size());
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->channels, 2);
  EXPECT_EQ(parsed->samples, (std::vector<int16_t>{1, 2, 3, 4}));
}

TEST(ClipFromWavFile, ReadsABakedClip) {
  AudioClipPtr c = ClipFromWavFile("wow1", DefaultAssetsDir() / "sounds/feedback/wow1.wav");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->name(), "wow1");
  EXPECT_EQ(c->channels(), 1);
  EXPECT_LT(c->length(), 1.0);  // praise is said in under a second
  EXPECT_EQ(ClipFromWavFile("x", "/no/such/file.wav"), nullptr);
}

}  // namespace
}  // namespace lumora::engine
