/*
 * Records from a microphone whose input is a WAV file and checks the samples that Stop hands back.
 * The fixture supplies an engine and a file path; a test writes the file, names it as the fake
 * input, calls Start, steps engine time and then stops. The number of samples follows from the
 * time stepped, the recording rate and the length of the file. The last test opens an SDL capture
 * device instead, and is skipped if none opens.
 */
#include "engine/audio/microphone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/main/engine.h"
#include "tests/support/test_engine.h"

namespace lumora::engine {
namespace {

void WriteWav(const std::filesystem::path& file, const std::vector<int16_t>& samples, int rate) {
  std::ofstream out(file, std::ios::binary);
  auto put32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto put16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes, so it is the 44-byte header less 8, plus the
  // data: 8000 samples give 36 + 16000 = 16036.
  put32(36 + bytes);
  out.write("WAVEfmt ", 8);
  put32(16);
  put16(1);
  put16(1);
  put32(static_cast<uint32_t>(rate));
  put32(static_cast<uint32_t>(rate * 2));
  put16(2);
  put16(16);
  out.write("data", 4);
  put32(bytes);
  out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

// The pitch rises along the way, so a shifted or reordered recording does not match; the peak of
// 8000 fits well within 16 bits.
std::vector<int16_t> Sweep(std::size_t n) {
  std::vector<int16_t> s(n);
  for (std::size_t i = 0; i < n; ++i) {
    s[i] = static_cast<int16_t>(8000 * std::sin(static_cast<double>(i) * 0.01 * (1 + i / 4000.0)));
  }
  return s;
}

class FakeMicrophone : public ::testing::Test {
 protected:
  testing::TestEngine t;
  std::filesystem::path wav = t.dataDir() / "said.wav";
};

TEST_F(FakeMicrophone, ReturnsTheWavsSamples) {
  const auto said = Sweep(16000 * 3 / 2);  // 1.5 s at 16 kHz
  WriteWav(wav, said, 16000);
  Microphone mic(t.engine());
  mic.SetFakeInput(wav);
  ASSERT_TRUE(mic.Start(16000));
  EXPECT_TRUE(mic.recording());
  // Steps past the end of the 1.5 s file: the result is its 24000 samples, with no silence added
  // for the last half second.
  t.Step(2.0);
  EXPECT_EQ(mic.Stop(), said);
  EXPECT_FALSE(mic.recording());
}

TEST_F(FakeMicrophone, DeliversOnlyWhatTheElapsedTimeHolds) {
  const auto said = Sweep(16000 * 2);
  WriteWav(wav, said, 16000);
  Microphone mic(t.engine());
  mic.SetFakeInput(wav);
  ASSERT_TRUE(mic.Start());
  t.Step(0.5);
  const auto got = mic.Stop();
  // 0.5 s at 16000 a second is 8000 samples, the first quarter of the file.
  ASSERT_EQ(got.size(), 8000u);
  EXPECT_TRUE(std::equal(got.begin(), got.end(), said.begin()));
}

TEST_F(FakeMicrophone, ResamplesToTheRecordingRate) {
  WriteWav(wav, Sweep(8000), 8000);  // 1 s at 8 kHz
  Microphone mic(t.engine());
  mic.SetFakeInput(wav);
  ASSERT_TRUE(mic.Start(16000));
  EXPECT_EQ(mic.rate(), 16000);
  t.Step(1.5);
  // 8000 samples at 8 kHz last 1 s, which takes 16000 samples at the recording rate.
  EXPECT_EQ(mic.Stop().size(), 16000u);
}

TEST_F(FakeMicrophone, WithoutInputThereIsNoDevice) {
  Microphone mic(t.engine());
  EXPECT_FALSE(mic.Start());
  EXPECT_FALSE(mic.recording());
  EXPECT_TRUE(mic.Stop().empty());
  mic.SetFakeInput(t.dataDir() / "missing.wav");
  EXPECT_FALSE(mic.Start());
}

TEST(Microphone, RecordsFromAnSdlCaptureDevice) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Engine engine(std::make_unique<HeadlessBackend>(), EngineOptions{.headless = false});
  Microphone mic(engine);
  if (!mic.Start(16000)) GTEST_SKIP() << "no capture device on this machine";
  EXPECT_TRUE(mic.recording());
  EXPECT_EQ(mic.rate(), 16000);
  const auto samples = mic.Stop();  // whatever the device gave: it opened, ran and closed
  EXPECT_FALSE(mic.recording());
  EXPECT_TRUE(mic.Start(16000));  // and it opens again
  mic.Stop();
}

}  // namespace
}  // namespace lumora::engine
