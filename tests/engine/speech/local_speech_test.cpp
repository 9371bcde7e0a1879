/*
 * Runs the local voice and recogniser on a test engine and checks what they say, hear and refuse.
 * The fixture's helpers turn signals into return values: GetVoices takes one frame, while Say and
 * Hear run the engine until an answer arrives. A clip from Say is fed to Hear, which checks
 * synthesis and recognition against each other. SetPhrases comes before Hear, because recognition
 * fails when no expected phrase is set. Recording and the LINEAR16 helpers are tested separately.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/microphone.h"
#include "engine/platform/platform.h"
#include "engine/speech/linear16.h"
#include "engine/speech/local_speech_to_text.h"
#include "engine/speech/local_text_to_speech.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace lumora::engine {
namespace {

// The app's choice of voice: the fifth voice whose name holds "standard" in any case.
std::optional<Voice> ChooseVoice(const std::vector<Voice>& voices) {
  std::vector<Voice> standard;
  for (const Voice& v : voices) {
    std::string name = v.name;
    // tolower is undefined for negative values other than EOF, so a char that may be signed goes
    // through unsigned char first.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name.find("standard") != std::string::npos) standard.push_back(v);
  }
  // The fifth match has index 4, so a shorter list offers no choice. Callers that use value() on
  // the result then get an exception, not a read past the end.
  if (standard.size() < 5) return std::nullopt;
  return standard[4];
}

class LocalSpeechTest : public ::testing::Test {
 protected:
  // The voices as the app asks for them: on a later frame.
  std::vector<Voice> GetVoices() {
    std::optional<std::vector<Voice>> voices;
    tts.voicesReceived.Connect([&](const std::vector<Voice>& v) { voices = v; });
    tts.GetVoices("en-US");
    EXPECT_FALSE(voices);
    t.Frame();
    return voices.value_or(std::vector<Voice>{});
  }
  AudioClipPtr Say(const std::string& text, const Voice& voice) {
    AudioClipPtr clip;
    tts.synthesisDone.Connect([&](int, const AudioClipPtr& c) { clip = c; });
    tts.Synthesize(text, voice, 1.0, 1.0);
    t.RunUntil([&] { return clip != nullptr; });
    return clip;
  }
  std::optional<RecognizeResponse> Hear(const std::vector<int16_t>& samples, int rate) {
    std::optional<RecognizeResponse> heard;
    std::optional<std::string> failed;
    stt.recognizeSucceeded.Connect([&](const RecognizeResponse& r) { heard = r; });
    stt.recognizeFailed.Connect([&](const std::string& e) { failed = e; });
    stt.Recognize(samples, rate);
    // Waiting for either signal ends the wait early on an error. The failure is recorded here and
    // the caller gets nullopt, as it does when neither signal arrives.
    t.RunUntil([&] { return heard || failed; }, 60);
    EXPECT_FALSE(failed) << failed.value_or("");
    return heard;
  }

  testing::TestEngine t;
  LocalTextToSpeech tts{t.engine()};
  LocalSpeechToText stt{t.engine()};
};

TEST_F(LocalSpeechTest, TheAppsChoiceOfVoiceFindsAFemaleLocalVoice) {
  const std::vector<Voice> voices = GetVoices();
  const std::optional<Voice> chosen = ChooseVoice(voices);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->name, "en-US-Standard-E");
  EXPECT_EQ(chosen->ssmlGender, "FEMALE");
  EXPECT_EQ(chosen->languageCodes.front(), "en-US");
  EXPECT_GT(chosen->naturalSampleRateHertz, 0);
  EXPECT_EQ(chosen->naturalSampleRateHertz, LocalTextToSpeech::SampleRate());
}

TEST_F(LocalSpeechTest, TheLocalVoiceSaysAWordTheLocalRecogniserHears) {
  const Voice voice = ChooseVoice(GetVoices()).value();
  stt.SetPhrases({"apple", "banana", "elephant"});
  // The words are spoken in another order than the phrases were set, so a recogniser that simply
  // gave the first phrase would fail at once on banana.
  for (const std::string word : {"banana", "apple", "elephant"}) {
    const AudioClipPtr clip = Say(word, voice);
    ASSERT_TRUE(clip) << word;
    EXPECT_EQ(clip->rate(), voice.naturalSampleRateHertz);
    EXPECT_GT(clip->length(), 0.2) << word;
    const auto heard = Hear(clip->samples(), clip->rate());
    ASSERT_TRUE(heard && !heard->results.empty()) << word;
    const auto& alt = heard->results[0].alternatives.at(0);
    EXPECT_EQ(alt.transcript, word);
    ASSERT_EQ(alt.words.size(), 1u);
    EXPECT_EQ(alt.words[0].word, word);
  }
}

TEST_F(LocalSpeechTest, SilenceIsHeardAsNothing) {
  stt.SetPhrases({"apple", "banana", "elephant"});
  const auto heard = Hear(std::vector<int16_t>(16000, 0), 16000);
  ASSERT_TRUE(heard);
  EXPECT_TRUE(heard->results.empty());
}

TEST_F(LocalSpeechTest, WordsMissingFromTheDictionaryLeaveTheirPhraseOut) {
  testing::LogCapture logs;
  stt.SetPhrases({"Thank you.", "banana", "zqxwvbn", "  "});
  // The kept phrase is in lower case without its full stop. The unknown word is dropped with a
  // warning, and the blank entry leaves nothing behind.
  EXPECT_EQ(stt.GrammarPhrases(), (std::vector<std::string>{"thank you", "banana"}));
  EXPECT_TRUE(logs.Contains("\"zqxwvbn\" is not in the dictionary"));

  // With its only phrase dropped the grammar is empty, so recognition has to fail, within one
  // frame, instead of reporting silence.
  stt.SetPhrases({"zqxwvbn"});
  std::string error;
  stt.recognizeFailed.Connect([&](const std::string& e) { error = e; });
  stt.Recognize(std::vector<int16_t>(1600, 0));
  t.Frame();
  EXPECT_NE(error.find("no expected phrase"), std::string::npos) << error;
}

TEST_F(LocalSpeechTest, TheRecogniserStartsOnItsWorkerNeverOnTheFrameLoop) {
  stt.SetPhrases({"apple", "banana"});
  const auto heard = Hear(std::vector<int16_t>(16000, 0), 16000);
  ASSERT_TRUE(heard);
  EXPECT_TRUE(heard->results.empty());
  // A default id belongs to no thread, so the first check proves that a start was recorded and the
  // second that it was not on this thread, which runs the frames. Both rely on Hear having
  // finished.
  EXPECT_NE(stt.startedOn(), std::thread::id{});
  EXPECT_NE(stt.startedOn(), std::this_thread::get_id());
}

TEST_F(LocalSpeechTest, PhrasesChangedWhileTheRecogniserStartsAreTheOnesListenedFor) {
  // The first grammar would hold nothing; the second replaces it before any recognition.
  stt.SetPhrases({"zqxwvbn"});
  stt.SetPhrases({"banana"});
  std::optional<std::string> failed;
  stt.recognizeFailed.Connect([&](const std::string& e) { failed = e; });
  const auto heard = Hear(std::vector<int16_t>(16000, 0), 16000);
  EXPECT_TRUE(heard);
  EXPECT_FALSE(failed);
  EXPECT_EQ(stt.GrammarPhrases(), (std::vector<std::string>{"banana"}));
}

TEST_F(LocalSpeechTest, UnknownVoiceOrEmptyTextFailsTheSynthesis) {
  std::vector<std::string> errors;
  tts.synthesisFailed.Connect([&](int, const std::string& e) { errors.push_back(e); });
  // Each call has a single fault: this one has text but no matching local voice, and the next has
  // a local voice but no text. Both errors must arrive by the same frame, in the order of the
  // calls.
  tts.Synthesize("hello", {{"en-US"}, "en-US-Wavenet-A", "MALE", 24000}, 1.0, 1.0);
  tts.Synthesize("", ChooseVoice(LocalTextToSpeech::Voices()).value(), 1.0, 1.0);
  t.Frame();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("no local voice"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("nothing to say"), std::string::npos) << errors[1];
}

TEST_F(LocalSpeechTest, RecordingNeedsTheMicrophonePermission) {
  int started = 0, failed = 0, ended = 0;
  stt.recordStarted.Connect([&] { ++started; });
  stt.recordFailed.Connect([&] { ++failed; });
  stt.recordEnded.Connect([&](const AudioClipPtr&) { ++ended; });
  t.engine().service<Platform>().SetPermissionAnswer(Permission::kMicrophone, false);
  // No frame runs between the start and the checks, so the refusal and recordFailed must both come
  // during the call. Stopping afterwards must not emit recordEnded, since nothing was recording.
  EXPECT_FALSE(stt.StartRecording());
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(stt.recording());
  stt.StopRecording();
  EXPECT_EQ(ended, 0);
  EXPECT_FALSE(stt.RecognizeLastRecording());

  t.engine().service<Platform>().SetPermissionAnswer(Permission::kMicrophone, true);
  const auto wav = t.dataDir() / "voice.wav";
  {
    const std::string bytes = linear16::EncodeWav(std::vector<int16_t>(1600, 100), 16000);
    std::ofstream(wav, std::ios::binary) << bytes;
  }
  t.engine().service<Microphone>().SetFakeInput(wav);
  ASSERT_TRUE(stt.StartRecording());
  EXPECT_EQ(started, 1);
  stt.StopRecording();
  EXPECT_EQ(ended, 1);
  ASSERT_TRUE(stt.lastRecording());
  EXPECT_EQ(stt.lastRecording()->rate(), SpeechToText::kSampleRate);
}

TEST(Linear16, WavRoundTripsAndBareBytesReadAtTheGivenRate) {
  const std::vector<int16_t> samples = {1, -2, 300, -32768, 32767};
  // The rate argument is only a fallback: the WAV header's 24000 wins over 16000, while the bare
  // bytes below carry no rate and take the argument.
  const AudioClipPtr wav = linear16::Decode(linear16::EncodeWav(samples, 24000), 16000);
  ASSERT_TRUE(wav);
  EXPECT_EQ(wav->rate(), 24000);
  EXPECT_EQ(wav->samples(), samples);
  const AudioClipPtr bare = linear16::Decode(linear16::Bytes(samples), 16000);
  EXPECT_EQ(bare->rate(), 16000);
  EXPECT_EQ(bare->samples(), samples);
  std::string eightBit = linear16::EncodeWav(samples, 8000);
  // Byte 34 is the low byte of the bits-per-sample field in a 44-byte WAV header, so 16 becomes 8
  // and Decode must refuse it. The check after that cuts the data to 30 bytes, inside the header,
  // and must be refused too.
  eightBit[34] = 8;  // bits per sample
  EXPECT_FALSE(linear16::Decode(eightBit, 16000));
  EXPECT_FALSE(linear16::Decode(linear16::EncodeWav(samples, 8000).substr(0, 30), 16000));
  EXPECT_EQ(linear16::Resample(std::vector<int16_t>(22050, 5), 22050, 16000).size(), 16000u);
}

}  // namespace
}  // namespace lumora::engine
