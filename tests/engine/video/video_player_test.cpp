/*
 * Runs a VideoPlayer headless through the engine's own frames and checks what it shows and
 * reports. PlayerFixture puts a player in a fresh scene and counts its events; a test sets a clip
 * or url, plays or seeks, then steps time and compares the frame number with what 25 frames a
 * second predicts. The counter video's grey level is a second witness, since it shows which
 * picture really reached the texture.
 */
#include "engine/video/video_player.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <cmath>
#include <set>
#include <thread>

#include "app/app.h"
#include "engine/assets/texture.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "tests/support/test_engine.h"

namespace lumora::engine {
namespace {

// The test video: 50 frames at 25 fps, frame n a flat grey of level 16 + 4n.
std::string CounterVideo() { return (DefaultAssetsDir() / "fixtures/frame_counter.mp4").string(); }

// Frame 45 gives 16 + 180 = 196. Neighbouring frames are 4 levels apart, so the tolerance of 2
// used below absorbs decoding loss without accepting the wrong frame.
int ExpectedGrey(int64_t frame) { return static_cast<int>(16 + 4 * frame); }

// Members initialise in declaration order, each from the one before, so the order matters. The
// listeners capture this, so a fixture must stay where it was built.
struct PlayerFixture {
  testing::TestEngine t;
  Scene& scene = t.scenes().CreateScene("S");
  GameObject& go = scene.CreateObject("SplashVideo");
  VideoPlayer* player = &go.Add<VideoPlayer>();
  int started = 0;
  int ended = 0;
  PlayerFixture() {
    player->started.AddListener([this] { ++started; });
    player->loopPointReached.AddListener([this] { ++ended; });
  }
  int Grey() const {
    // The first byte of pixel (32, 32), with four bytes a pixel and rows taken as 64 wide. Without
    // a texture the result is -1, which no frame's level can match.
    return player->texture() ? player->texture()->pixels()[(32 * 64 + 32) * 4] : -1;
  }
};

TEST(VideoPlayer, TheSplashPlaysHeadlessToItsEndAtTheRightFrameCount) {
  PlayerFixture f;
  f.player->clip = "splash";
  f.player->Play();
  std::set<int64_t> shown;
  double firstAt = -1, endAt = -1;
  // The bound of 360 frames makes a video that never ends fail the assertion below instead of
  // hanging.
  for (int i = 0; i < 60 * 6 && f.ended == 0; ++i) {
    f.t.Frame();
    if (f.player->frame() >= 0) {
      if (firstAt < 0) firstAt = f.t.now();
      shown.insert(f.player->frame());
    }
    if (f.ended) endAt = f.t.now();
  }
  ASSERT_EQ(f.ended, 1);
  EXPECT_EQ(f.started, 1);
  EXPECT_EQ(f.player->frameCount(), 8);  // 0.32 s at 25 frames a second
  EXPECT_DOUBLE_EQ(f.player->frameRate(), 25.0);
  EXPECT_EQ(shown.size(), 8u);  // every frame was shown, none skipped
  // Eight distinct non-negative numbers with 7 as the largest can only be 0 to 7.
  EXPECT_EQ(*shown.rbegin(), 7);
  // The end is noticed on an engine frame, so it may come up to 1/60 s off the exact time.
  EXPECT_NEAR(endAt - firstAt, 0.32, 1.0 / 60 + 1e-9);
  EXPECT_FALSE(f.player->isPlaying());
  ASSERT_NE(f.player->texture(), nullptr);
  EXPECT_EQ(f.player->texture()->width(), 1280);
  f.t.Step(1.0);
  EXPECT_EQ(f.ended, 1);  // the end is reached once
}

class SeekByFrame : public ::testing::TestWithParam<int> {};

TEST_P(SeekByFrame, LandsOnThatFrame) {
  PlayerFixture f;
  f.player->url = CounterVideo();
  f.player->SeekFrame(GetParam());
  f.t.Frame();
  EXPECT_EQ(f.player->frame(), GetParam());
  EXPECT_NEAR(f.Grey(), ExpectedGrey(GetParam()), 2);
  EXPECT_FALSE(f.player->isPlaying());
}

// Key frames every tenth frame: on them, just after them and just before them.
INSTANTIATE_TEST_SUITE_P(Frames, SeekByFrame, ::testing::Values(0, 1, 9, 10, 23, 37, 49));

TEST(VideoPlayer, SeekWhilePlayingGoesOnFromThere) {
  PlayerFixture f;
  f.player->url = CounterVideo();
  f.player->Play();
  f.t.Step(0.5);
  f.player->SeekFrame(40);
  f.t.Frame();
  EXPECT_EQ(f.player->frame(), 40);
  // 0.2 s at 25 frames a second is 5 frames, from 40 to 45.
  f.t.Step(0.2);
  EXPECT_EQ(f.player->frame(), 45);
  EXPECT_NEAR(f.Grey(), ExpectedGrey(45), 2);
  // Frame 40 lies at 1.6 s; 0.45 s later is past the 2 s length.
  f.t.Step(0.25);
  EXPECT_EQ(f.ended, 1);
}

TEST(VideoPlayer, PauseHoldsTheFrameAndPlayGoesOn) {
  PlayerFixture f;
  f.player->url = "file://" + CounterVideo();
  f.player->Play();
  f.t.Step(0.4);
  f.player->Pause();
  const int64_t held = f.player->frame();
  EXPECT_GT(held, 5);
  f.t.Step(1.0);
  EXPECT_EQ(f.player->frame(), held);
  f.player->Play();
  f.t.Step(0.2);
  EXPECT_EQ(f.player->frame(), held + 5);
  EXPECT_EQ(f.started, 2);
}

TEST(VideoPlayer, StopGoesBackToTheStartAndTheTextureCanBeReleased) {
  PlayerFixture f;
  f.player->url = CounterVideo();
  f.player->Play();
  f.t.Step(0.6);
  f.player->Stop();
  EXPECT_EQ(f.player->frame(), -1);
  f.player->Play();
  f.t.Frame();
  EXPECT_EQ(f.player->frame(), 0);
  EXPECT_NEAR(f.Grey(), ExpectedGrey(0), 2);
  f.player->ReleaseTexture();
  EXPECT_EQ(f.player->texture(), nullptr);
  f.t.Step(0.1);
  EXPECT_NE(f.player->texture(), nullptr);  // playing on makes a new one
}

TEST(VideoPlayer, LoopingStartsAgainAtTheEnd) {
  PlayerFixture f;
  f.player->url = CounterVideo();
  f.player->isLooping = true;
  f.player->Play();
  f.t.Step(2.1);
  EXPECT_EQ(f.ended, 1);
  EXPECT_TRUE(f.player->isPlaying());
  EXPECT_LT(f.player->frame(), 10);
}

TEST(VideoPlayer, PlaysFromAWebAddress) {
  httplib::Server server;
  server.set_mount_point("/videos", (DefaultAssetsDir() / "fixtures").string());
  const int port = server.bind_to_any_port("127.0.0.1");
  // The port is bound before the thread starts, so the url can be built without waiting for it.
  // The checks below are EXPECTs: an early return would destroy a thread still unjoined and end
  // the process.
  std::thread serving([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  {
    PlayerFixture f;
    f.player->url = "http://127.0.0.1:" + std::to_string(port) + "/videos/frame_counter.mp4";
    f.player->Play();
    f.t.Step(2.2);
    EXPECT_EQ(f.ended, 1);
    EXPECT_EQ(f.player->frameCount(), 50);
  }
  server.stop();
  serving.join();
}

TEST(VideoPlayer, AMissingVideoFailsWithoutEvents) {
  PlayerFixture f;
  f.player->url = "/no/such/video.mp4";
  f.player->Play();
  f.t.Step(0.2);
  EXPECT_TRUE(f.player->failed());
  EXPECT_FALSE(f.player->isPlaying());
  EXPECT_EQ(f.started + f.ended, 0);
  EXPECT_EQ(f.player->texture(), nullptr);
}

}  // namespace
}  // namespace lumora::engine
