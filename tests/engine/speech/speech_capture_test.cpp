/*
 * Drives the speech client against a microphone that plays a generated WAV file, with time moved
 * on by hand through Step. Each test first calls FakeInput to give the engine a device, then works
 * the client and reads its state back from both the client and the microphone service. Until that
 * call no device is listed, so selecting or measuring fails.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/microphone.h"
#include "engine/platform/platform.h"
#include "engine/speech/linear16.h"
#include "engine/speech/local_speech_to_text.h"
#include "tests/support/test_engine.h"

namespace lumora::engine {
namespace {

// The speech client's capture: microphones by name, the noise threshold and the longest
// recording, on the headless engine's fake microphone.
class SpeechCapture : public ::testing::Test {
 protected:
  // Every sample has the same value, so the loudest level is known beforehand. At 16000 samples a
  // second, 2 seconds gives 32000 samples.
  void FakeInput(double seconds, int16_t level) {
    const auto wav = t.dataDir() / "input.wav";
    const std::vector<int16_t> samples(static_cast<std::size_t>(seconds * 16000), level);
    std::ofstream(wav, std::ios::binary) << linear16::EncodeWav(samples, 16000);
    microphone().SetFakeInput(wav);
  }
  Microphone& microphone() { return t.engine().service<Microphone>(); }

  testing::TestEngine t;
  // Built from the engine in t, so it must stay declared after t; it is then also destroyed first.
  LocalSpeechToText stt{t.engine()};
};

TEST_F(SpeechCapture, MicrophonesAreListedAndChosenByTheirIndex) {
  EXPECT_TRUE(stt.Devices().empty());
  EXPECT_FALSE(stt.SelectDevice(0));
  FakeInput(1, 100);
  ASSERT_EQ(stt.Devices(), std::vector<std::string>{Microphone::kFakeDeviceName});
  EXPECT_TRUE(stt.SelectDevice(0));
  EXPECT_EQ(microphone().device(), Microphone::kFakeDeviceName);
  // These lie on either side of 0, the one valid index. A refused choice must leave the earlier
  // device in place.
  for (int outside : {-1, 1}) {
    EXPECT_FALSE(stt.SelectDevice(outside)) << outside;
    EXPECT_EQ(microphone().device(), Microphone::kFakeDeviceName) << outside;
  }
}

TEST_F(SpeechCapture, TheThresholdIsTheLoudestLevelHeardAndARecordingTakesOver) {
  EXPECT_FALSE(stt.DetectThreshold());  // no microphone yet
  FakeInput(2, 8192);
  ASSERT_TRUE(stt.DetectThreshold());
  EXPECT_TRUE(stt.detectingThreshold());
  EXPECT_FALSE(stt.DetectThreshold());  // one at a time
  t.Step(SpeechToText::kThresholdSeconds + 0.05);
  EXPECT_FALSE(stt.detectingThreshold());
  EXPECT_FALSE(microphone().recording());
  // The threshold is a fraction of 16-bit full scale: 8192 / 32768 = 0.25.
  EXPECT_FLOAT_EQ(stt.threshold(), 0.25f);

  // A recording started while measuring ends the measurement; none starts while recording.
  ASSERT_TRUE(stt.DetectThreshold());
  ASSERT_TRUE(stt.StartRecording());
  EXPECT_FALSE(stt.detectingThreshold());
  EXPECT_FALSE(stt.DetectThreshold());
  t.Step(1.0);
  EXPECT_TRUE(stt.recording());
  stt.StopRecording();
  EXPECT_FLOAT_EQ(stt.threshold(), 0.25f);

  t.engine().service<Platform>().SetPermissionAnswer(Permission::kMicrophone, false);
  EXPECT_FALSE(stt.DetectThreshold());
}

TEST_F(SpeechCapture, ARecordingStopsByItselfAtItsLongest) {
  FakeInput(20, 100);
  int ended = 0;
  stt.recordEnded.Connect([&](const AudioClipPtr&) { ++ended; });
  ASSERT_TRUE(stt.StartRecording());
  // The two steps end half a second past the limit, with input still left to play.
  t.Step(SpeechToText::kMaxRecordingSeconds - 0.5);
  EXPECT_TRUE(stt.recording());
  t.Step(1.0);
  EXPECT_FALSE(stt.recording());
  EXPECT_FALSE(microphone().recording());
  EXPECT_EQ(ended, 1);
  ASSERT_TRUE(stt.lastRecording());
  EXPECT_NEAR(stt.lastRecording()->length(), SpeechToText::kMaxRecordingSeconds, 0.05);
  stt.StopRecording();  // the release after it changes nothing
  EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace lumora::engine
