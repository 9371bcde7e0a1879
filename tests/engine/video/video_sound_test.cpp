// The sound of a video plays with its pictures: from the first picture shown, held by a pause,
// started again from the new place by a seek, and ended by a stop.
#include <gtest/gtest.h>

#include "app/app.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/video/video_player.h"
#include "tests/support/test_engine.h"

namespace lumora::engine {
namespace {

// 2 s of a 440 Hz tone at 22.05 kHz under 50 frames at 25 fps.
std::string SoundVideo() { return (DefaultAssetsDir() / "fixtures/sound_counter.mp4").string(); }
std::string SilentVideo() { return (DefaultAssetsDir() / "fixtures/frame_counter.mp4").string(); }

struct SoundFixture {
  testing::TestEngine t;
  Scene& scene = t.scenes().CreateScene("S");
  GameObject& go = scene.CreateObject("Demo");
  VideoPlayer* player = &go.Add<VideoPlayer>();
  AudioEngine& audio = t.engine().service<AudioEngine>();
  int ended = 0;
  SoundFixture() { player->loopPointReached.AddListener([this] { ++ended; }); }
};

TEST(VideoSound, StartsWithTheFirstPictureAndFollowsPauseSeekAndStop) {
  SoundFixture f;
  f.player->url = SoundVideo();
  f.player->Play();
  f.t.Frame();
  ASSERT_EQ(f.player->frame(), 0);
  ASSERT_EQ(f.audio.plays().size(), 1u);
  EXPECT_EQ(f.audio.plays()[0].clip, "Demo sound");
  EXPECT_DOUBLE_EQ(f.audio.plays()[0].time, f.t.now());
  EXPECT_NEAR(f.player->soundLength(), 2.0, 0.1);
  EXPECT_TRUE(f.player->soundPlaying());

  // A pause holds the sound where it is, however long it lasts; playing on resumes it.
  f.t.Step(0.5);
  f.player->Pause();
  EXPECT_FALSE(f.player->soundPlaying());
  f.t.Step(3);
  f.player->Play();
  f.t.Frame();
  EXPECT_TRUE(f.player->soundPlaying());
  EXPECT_EQ(f.audio.plays().size(), 1u) << "resumed, not started again";

  // A seek starts the sound again from the new place: what is left of it ends with the
  // pictures.
  f.player->SeekFrame(40);  // 1.6 s in
  f.t.Frame();
  ASSERT_EQ(f.audio.plays().size(), 2u);
  EXPECT_TRUE(f.player->soundPlaying());
  f.t.Step(0.3);
  EXPECT_TRUE(f.player->soundPlaying());
  ASSERT_TRUE([&] {
    for (int i = 0; i < 120 && !f.ended; ++i) f.t.Frame();
    return f.ended == 1;
  }());
  f.t.Step(0.2);
  EXPECT_FALSE(f.player->soundPlaying());

  // Playing again starts at the beginning, and a stop silences it at once.
  f.player->Play();
  f.t.Frame();
  ASSERT_EQ(f.audio.plays().size(), 3u);
  EXPECT_TRUE(f.player->soundPlaying());
  f.player->Stop();
  EXPECT_FALSE(f.player->soundPlaying());
}

TEST(VideoSound, ASilentVideoPlaysNoSoundAndLeavingTheObjectHoldsIt) {
  {
    SoundFixture f;
    f.player->url = SilentVideo();
    f.player->Play();
    f.t.Step(0.2);
    EXPECT_GE(f.player->frame(), 0);
    EXPECT_TRUE(f.audio.plays().empty());
    EXPECT_EQ(f.player->soundLength(), 0);
  }
  SoundFixture f;
  f.player->url = SoundVideo();
  f.player->Play();
  f.t.Step(0.2);
  ASSERT_TRUE(f.player->soundPlaying());
  f.go.SetActive(false);  // the panel is hidden: pictures and sound stop together
  EXPECT_FALSE(f.player->soundPlaying());
  f.t.Step(3);
  f.go.SetActive(true);
  f.player->Play();
  f.t.Frame();
  EXPECT_TRUE(f.player->soundPlaying());
}

}  // namespace
}  // namespace lumora::engine
