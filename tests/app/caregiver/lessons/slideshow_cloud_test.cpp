#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>

#include "app/caregiver/lessons/slideshow.h"
#include "app/caregiver/lessons/speech_recognition.h"
#include "app/core/lesson_launcher.h"
#include "engine/audio/microphone.h"
#include "engine/core/scene.h"
#include "engine/json/json_fields.h"
#include "engine/net/base64.h"
#include "engine/settings/settings.h"
#include "engine/speech/speech_to_text.h"
#include "engine/ui/image.h"
#include "tests/support/child.h"
#include "tests/support/log_capture.h"
#include "tests/support/stand_in_server.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

constexpr const char* kKey = "AIzaDummyKeyForTheStandIn-42";
constexpr const char* kApple =
    R"({"results":[{"alternatives":[{"transcript":"Apple.","confidence":0.9,
        "words":[{"startTime":"0.2s","endTime":"0.8s","word":"Apple."}]}]}]})";

// The spoken-word check against a stand-in cloud service, with a dummy key set once the app
// runs (the app's own voice stays local). Whatever a test does, the key travels only in its
// header, never in an address, a body or a log line.
class CloudCheck : public ::testing::Test {
 protected:
  CloudCheck() {
    // The members are built before this body runs, so the server already has an address to hand
    // out. The clip says apple, the word of the first fruits slide and the word in kApple.
    auto& settings = app.engine().service<engine::Settings>();
    settings.speechKey = kKey;
    settings.speechToTextUrl = server.Url();
    app.engine().service<engine::Microphone>().SetFakeInput(
        std::filesystem::path(LUMORA_DEFAULT_ASSETS_DIR) / "sounds/lessons/ss_apple_word.wav");
  }
  void TearDown() override {
    // A test that fails early may leave a handler waiting for this flag, and its loop has no other
    // way out.
    answer = true;
    for (const auto& r : server.received()) {
      EXPECT_EQ(r.target.find(kKey), std::string::npos);
      EXPECT_EQ(r.body.find(kKey), std::string::npos);
      // An equal header also proves that the key was sent, which the two searches above would not
      // notice if it were missing.
      EXPECT_EQ(r.Header("X-Goog-Api-Key"), kKey);
    }
    for (const std::string& line : logs.lines()) {
      EXPECT_EQ(line.find(kKey), std::string::npos) << line;
    }
  }
  Slideshow* show() {
    engine::Scene* s = app.scenes().Get(Slideshow::kSceneName);
    return s ? s->FindFirst<Slideshow>() : nullptr;
  }
  void Open() {
    child.ReachHome();
    app.lessons().OpenSlideshow("fruits");
    // A running timer means that the first slide has started, so a recording made after this is
    // judged on slide 0.
    ASSERT_TRUE(app.StepUntil([&] { return show() && show()->timerIsRunning; }, 30));
  }
  void Record() {
    ASSERT_TRUE(child.Press("Slideshow:LessonUI/ButtonRecord"));
    // The recording is made while the button is held, and letting go ends it and sends the
    // request.
    app.Step(1.2);
    child.Release();
  }
  bool ResultShown() { return show()->resultImage->activeSelf(); }

  // Atomic because the server's handler reads it while the test writes it. It is declared before
  // the server, so it is destroyed after it and outlives a handler still in its loop.
  std::atomic<bool> answer{false};  // a held answer may go
  testing::LogCapture logs;
  testing::StandInServer server;
  testing::TestApp app;
  testing::Child child{app};
};

TEST_F(CloudCheck, TheRequestIsTheServicesAndAMatchShowsTheBeamingFace) {
  server.SetReply(200, kApple);
  Open();
  Record();
  ASSERT_TRUE(app.RunUntil([&] { return ResultShown(); }));
  EXPECT_EQ(show()->resultImage->Get<engine::Image>()->sprite, show()->yay);
  EXPECT_TRUE(show()->confetti->activeSelf());

  const auto received = server.received();
  ASSERT_EQ(received.size(), 1u);
  const auto& r = received[0];
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.target, "/v1/speech:recognize");
  const engine::Json body = engine::Json::parse(r.body);
  const engine::Json& config = body["config"];
  EXPECT_EQ(config["encoding"], "LINEAR16");
  EXPECT_EQ(config["sampleRateHertz"], 16000);
  EXPECT_EQ(config["audioChannelCount"], 1);
  EXPECT_EQ(config["enableSeparateRecognitionPerChannel"], false);
  EXPECT_EQ(config["languageCode"], "en-US");
  EXPECT_EQ(config["maxAlternatives"], 10);
  EXPECT_EQ(config["profanityFilter"], false);
  // Comparing parsed JSON makes spacing and key order irrelevant; what counts is one context with
  // no phrases and a boost of 0.
  EXPECT_EQ(config["speechContexts"], engine::Json::parse(R"([{"phrases":[],"boost":0.0}])"));
  EXPECT_EQ(config["enableWordTimeOffsets"], true);
  EXPECT_EQ(config["enableAutomaticPunctuation"], true);
  EXPECT_EQ(config["model"], "default");
  EXPECT_EQ(config["useEnhanced"], true);
  // The audio is the whole recording as 16-bit samples.
  const auto audio = engine::Base64Decode(body["audio"]["content"].get<std::string>());
  ASSERT_TRUE(audio);
  const auto& recording = show()->_speechRecognition->client()->lastRecording();
  ASSERT_TRUE(recording);
  // A 16-bit sample takes two bytes, so equal sizes show that no part of the recording was cut
  // off.
  EXPECT_EQ(audio->size(), recording->samples().size() * 2);
  // 16,000 bytes are 8,000 samples, half a second at 16,000 Hz, well under the 1.2 s for which the
  // button was held.
  EXPECT_GT(audio->size(), 16000u);
}

TEST_F(CloudCheck, NoResultsOrARefusalShowNothingAndTheSlideshowGoesOn) {
  // The server's list is not cleared between the two replies, so the expected count grows: 1 after
  // the first, 2 after the second.
  std::size_t sent = 0;
  for (const auto& [status, reply] :
       {std::pair<int, const char*>{200, "{}"}, {400, R"({"error":{"code":400}})"}}) {
    server.SetReply(status, reply);
    // Only the first pass opens the lesson; the second records again in the same one, to show that
    // the first reply left it usable.
    if (!show()) Open();
    Record();
    ++sent;
    ASSERT_TRUE(app.RunUntil([&] { return server.received().size() == sent; })) << status;
    // The server counts a request before the app has dealt with the reply, so the app gets another
    // second in which a picture could wrongly appear.
    app.Step(1);
    EXPECT_FALSE(ResultShown()) << status;
    EXPECT_TRUE(show()->timerIsRunning) << status;
  }
  EXPECT_TRUE(logs.Contains("recognition"));
}

TEST_F(CloudCheck, AnAnswerThatComesAfterTheSlideChangedIsJudgedOnTheSlideItWasSaidTo) {
  // The service holds its answer until the child has gone on.
  server.SetReply([this](const testing::StandInServer::Received&, httplib::Response& res) {
    while (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    res.status = 200;
    res.set_content(kApple, "application/json");
  });
  Open();
  Record();
  // Straight on to the next slide, banana, before the answer is back.
  ASSERT_TRUE(child.Tap("Slideshow:LessonUI/ButtonPause"));
  // Next moves from index 0 to 1. Judged against banana, the held answer "Apple." would not match,
  // so the beaming face below proves that it was compared with the apple slide.
  ASSERT_TRUE(child.Tap("Slideshow:LessonUI/PausePanel/ButtonNext"));
  ASSERT_TRUE(child.Tap("Slideshow:LessonUI/PausePanel/ButtonPlay"));
  EXPECT_EQ(show()->currentActivity, 1);
  EXPECT_FALSE(ResultShown());
  answer = true;
  ASSERT_TRUE(app.RunUntil([&] { return ResultShown(); }));
  // Only leaving slide 0 matters here, so the check does not depend on the exact slide showing
  // when the answer arrives.
  EXPECT_NE(show()->currentActivity, 0);
  EXPECT_EQ(show()->resultImage->Get<engine::Image>()->sprite, show()->yay);
}

}  // namespace
}  // namespace lumora
