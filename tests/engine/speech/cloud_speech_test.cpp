/*
 * Drives the cloud speech clients against a local HTTP server and checks the requests they send,
 * the signals they emit and the errors they report. The usual order is to set the reply, connect
 * to the signals, call the client and run the engine with RunUntil until the answer arrives;
 * recorded requests are inspected after that. CloudSpeechTest::TearDown adds the key checks to
 * every test on that fixture, the parameterised failures included. The final test checks which
 * client the factories create.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_record.h"
#include "engine/net/base64.h"
#include "engine/settings/settings.h"
#include "engine/speech/cloud_speech_to_text.h"
#include "engine/speech/cloud_text_to_speech.h"
#include "engine/speech/linear16.h"
#include "engine/speech/local_speech_to_text.h"
#include "engine/speech/local_text_to_speech.h"
#include "tests/support/log_capture.h"
#include "tests/support/stand_in_server.h"
#include "tests/support/test_engine.h"

namespace lumora::engine {
namespace {

// The clients, the 403 reply and the teardown search share this constant, since a leak can only be
// found by looking for the same text that was sent.
constexpr const char* kKey = "AIzaStandInKey-0123456789";

// The cloud clients against a stand-in service on loopback. Whatever a test does, the key
// travels only in the X-Goog-Api-Key header: never in an address or a log line.
class CloudSpeechTest : public ::testing::Test {
 protected:
  // GoogleTest runs this even after a fatal assertion in the test body, so a failing test still
  // has its requests and log searched. When the server received nothing, only the log search has
  // an effect.
  void TearDown() override {
    for (const auto& r : server.received()) {
      EXPECT_EQ(r.target.find(kKey), std::string::npos) << r.target;
      EXPECT_EQ(r.body.find(kKey), std::string::npos);
      EXPECT_EQ(r.Header("X-Goog-Api-Key"), kKey);
    }
    for (const std::string& line : logs.lines()) {
      EXPECT_EQ(line.find(kKey), std::string::npos) << line;
    }
  }

  // The order of the members matters: the clients take the engine and the server's address in
  // their initialisers, and logs comes first so that it exists before the engine starts and is
  // destroyed after it.
  testing::LogCapture logs;
  testing::TestEngine t;
  testing::StandInServer server;
  // One client's address is made with "/" and the other's without, yet the request lines expected
  // below have a single slash before v1 for both.
  CloudTextToSpeech tts{t.engine(), server.Url("/"), kKey};
  CloudSpeechToText stt{t.engine(), server.Url(), kKey};
};

Voice StandardE() { return {{"en-US"}, "en-US-Standard-E", "FEMALE", 24000}; }

TEST_F(CloudSpeechTest, VoicesOfALanguageComeBackInTheServicesOrder) {
  server.SetReply(200, R"({"voices":[
      {"languageCodes":["en-US"],"name":"en-US-Wavenet-A","ssmlGender":"MALE","naturalSampleRateHertz":24000},
      {"languageCodes":["en-US","en"],"name":"en-US-Standard-C","ssmlGender":"FEMALE","naturalSampleRateHertz":22050,"extra":1}]})");
  std::optional<std::vector<Voice>> voices;
  tts.voicesReceived.Connect([&](const std::vector<Voice>& v) { voices = v; });
  tts.GetVoices("en-US");
  ASSERT_TRUE(t.RunUntil([&] { return voices.has_value(); }));
  ASSERT_EQ(voices->size(), 2u);
  EXPECT_EQ((*voices)[1].name, "en-US-Standard-C");
  EXPECT_EQ((*voices)[1].languageCodes, (std::vector<std::string>{"en-US", "en"}));
  EXPECT_EQ((*voices)[1].ssmlGender, "FEMALE");
  EXPECT_EQ((*voices)[1].naturalSampleRateHertz, 22050);
  ASSERT_EQ(server.received().size(), 1u);
  EXPECT_EQ(server.received()[0].RequestLine(), "GET /v1/voices?languageCode=en-US HTTP/1.1");
}

TEST_F(CloudSpeechTest, SynthesisSendsTheVoiceAndDecodesTheWavReply) {
  const std::vector<int16_t> samples = {0, 1000, -1000, 32767, -32768, 7};
  const std::string wav = linear16::EncodeWav(samples, 24000);
  server.SetReply(200, R"({"audioContent":")" + Base64Encode(wav) + R"("})");
  AudioClipPtr clip;
  int answered = 0;
  tts.synthesisDone.Connect([&](int id, const AudioClipPtr& c) {
    answered = id;
    clip = c;
  });
  const int id = tts.Synthesize("Hello, Zoë!", StandardE(), 1.0, 1.0);
  ASSERT_TRUE(t.RunUntil([&] { return clip != nullptr; }));
  EXPECT_EQ(answered, id);
  EXPECT_EQ(clip->rate(), 24000);
  EXPECT_EQ(clip->samples(), samples);

  const auto sent = server.received().at(0);
  EXPECT_EQ(sent.RequestLine(), "POST /v1/text:synthesize HTTP/1.1");
  EXPECT_EQ(sent.Header("Content-Type"), "application/json; charset=utf-8");
  // The body is compared as text, so key order, the form 1.0 and the unescaped UTF-8 of ë all
  // matter. The rate of 24000 matches the voice's natural rate.
  EXPECT_EQ(sent.body,
            R"({"input":{"text":"Hello, Zoë!"},)"
            R"("voice":{"languageCode":"en-US","name":"en-US-Standard-E","ssmlGender":"FEMALE"},)"
            R"("audioConfig":{"audioEncoding":"LINEAR16","pitch":1.0,"speakingRate":1.0,)"
            R"("sampleRateHertz":24000}})");
}

// An empty voicesError means that the voices result is not checked, as in the last two cases,
// whose replies are valid JSON without usable audio.
struct FailureCase {
  int status;
  std::string body;
  std::string voicesError;     // part of the voices failure text
  std::string synthesisError;  // part of the synthesis failure text
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FailureCase.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.status << " " << c.body; }
class CloudSpeechFails : public CloudSpeechTest,
                         public ::testing::WithParamInterface<FailureCase> {};

TEST_P(CloudSpeechFails, WithTheReasonAndNoAudio) {
  server.SetReply(GetParam().status, GetParam().body);
  std::string voicesError, synthesisError;
  tts.voicesFailed.Connect([&](const std::string& e) { voicesError = e; });
  tts.synthesisFailed.Connect([&](int, const std::string& e) { synthesisError = e; });
  bool spoke = false;
  tts.synthesisDone.Connect([&](int, const AudioClipPtr&) { spoke = true; });
  tts.GetVoices("en-US");
  tts.Synthesize("Hello", StandardE(), 1.0, 1.0);
  // Both requests get the same reply, and the synthesis error can arrive before the voices error.
  // The wait therefore asks for the synthesis error and two received requests, and the extra step
  // after it gives a late voices error, or a wrongly emitted synthesisDone, time to arrive.
  ASSERT_TRUE(t.RunUntil([&] { return !synthesisError.empty() && server.received().size() == 2; }));
  t.Step(0.1);
  EXPECT_FALSE(spoke);
  EXPECT_NE(synthesisError.find(GetParam().synthesisError), std::string::npos) << synthesisError;
  if (!GetParam().voicesError.empty()) {
    EXPECT_NE(voicesError.find(GetParam().voicesError), std::string::npos) << voicesError;
  }
}

// In the first case the service echoes the key in its message, so the expected text has *** in its
// place. The teardown's log search covers the same reply.
INSTANTIATE_TEST_SUITE_P(
    Replies, CloudSpeechFails,
    ::testing::Values(
        FailureCase{403,
                    R"({"error":{"code":403,"message":"API key )" + std::string(kKey) +
                        R"( not valid.","status":"PERMISSION_DENIED"}})",
                    "HTTP 403: API key *** not valid.", "HTTP 403: API key *** not valid."},
        FailureCase{502, "<html>Bad gateway</html>", "HTTP 502", "HTTP 502"},
        FailureCase{200, "<html>not json</html>", "not JSON", "not JSON"},
        FailureCase{200, R"({"audioContent":"not base64!"})", "", "no LINEAR16 audio"},
        FailureCase{200, R"({"voices":[]})", "", "no LINEAR16 audio"}));

TEST_F(CloudSpeechTest, RefusedConnectionFailsTheVoicesRequest) {
  std::string base;
  {
    // The server lives only long enough to give out its address. Once the block ends nothing
    // listens there, so the connection is refused without the test needing a fixed port.
    testing::StandInServer gone;
    base = gone.Url();
  }
  CloudTextToSpeech offline(t.engine(), base, kKey);
  std::string error;
  offline.voicesFailed.Connect([&](const std::string& e) { error = e; });
  offline.GetVoices("en-US");
  ASSERT_TRUE(t.RunUntil([&] { return !error.empty(); }));
  EXPECT_NE(error.find("connect"), std::string::npos) << error;
}

TEST_F(CloudSpeechTest, RecognitionSendsLinear16At16kHzAndReadsTheWords) {
  server.SetReply(200, R"({"results":[{"alternatives":[{"transcript":"Thank you.",
      "confidence":0.93,"words":[{"startTime":"0s","endTime":"0.400s","word":"Thank"},
      {"startTime":"0.400s","endTime":"0.800s","word":"you."}]}],"resultEndTime":"0.9s",
      "languageCode":"en-us"}],"totalBilledTime":"1s"})");
  std::optional<RecognizeResponse> heard;
  stt.recognizeSucceeded.Connect([&](const RecognizeResponse& r) { heard = r; });
  // 3200 samples at 32000 Hz last 0.1 s, which is 1600 samples at 16000 Hz, or 3200 bytes in the
  // request.
  std::vector<int16_t> at32k;
  for (int i = 0; i < 3200; ++i) at32k.push_back(static_cast<int16_t>(i % 2 ? 300 : -300));
  stt.Recognize(at32k, 32000);
  ASSERT_TRUE(t.RunUntil([&] { return heard.has_value(); }));
  ASSERT_EQ(heard->results.size(), 1u);
  const auto& alt = heard->results[0].alternatives.at(0);
  EXPECT_EQ(alt.transcript, "Thank you.");
  ASSERT_EQ(alt.words.size(), 2u);
  EXPECT_EQ(alt.words[1].word, "you.");
  EXPECT_EQ(alt.words[1].endTime, "0.800s");

  const auto sent = server.received().at(0);
  EXPECT_EQ(sent.RequestLine(), "POST /v1/speech:recognize HTTP/1.1");
  const Json body = Json::parse(sent.body);
  EXPECT_EQ(body["config"]["encoding"], "LINEAR16");
  EXPECT_EQ(body["config"]["sampleRateHertz"], 16000);
  EXPECT_EQ(body["config"]["languageCode"], "en-US");
  EXPECT_EQ(body["config"]["enableWordTimeOffsets"], true);
  EXPECT_EQ(body["config"]["enableAutomaticPunctuation"], true);
  const auto audio = Base64Decode(body["audio"]["content"].get<std::string>());
  ASSERT_TRUE(audio);
  EXPECT_EQ(audio->size(), 1600u * 2);  // resampled to 16 kHz, two bytes a sample
}

TEST_F(CloudSpeechTest, NothingHeardIsASuccessWithoutResults) {
  server.SetReply(200, "{}");
  std::optional<RecognizeResponse> heard;
  stt.recognizeSucceeded.Connect([&](const RecognizeResponse& r) { heard = r; });
  stt.Recognize(std::vector<int16_t>(1600, 0));
  ASSERT_TRUE(t.RunUntil([&] { return heard.has_value(); }));
  EXPECT_TRUE(heard->results.empty());
}

TEST(SpeechClients, CloudWhenTheKeyIsSetOtherwiseLocal) {
  testing::TestEngine t;
  EXPECT_TRUE(dynamic_cast<LocalTextToSpeech*>(TextToSpeech::Create(t.engine()).get()));
  EXPECT_TRUE(dynamic_cast<LocalSpeechToText*>(SpeechToText::Create(t.engine()).get()));
  // Create has to look at the key when it is called: the same engine gives local clients before
  // this assignment and cloud clients after it.
  t.engine().service<Settings>().speechKey = kKey;
  EXPECT_TRUE(dynamic_cast<CloudTextToSpeech*>(TextToSpeech::Create(t.engine()).get()));
  EXPECT_TRUE(dynamic_cast<CloudSpeechToText*>(SpeechToText::Create(t.engine()).get()));
}

}  // namespace
}  // namespace lumora::engine
