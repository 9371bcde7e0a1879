/*
 * Plays short made-up clips through an audio source and checks what sounds and for how long. Each
 * source test builds a fresh engine with one speaker object, starts clips on its source, then
 * moves engine time on with Step, so a clip's end comes from its length and not from waiting. What
 * was started is read back from the engine's list of plays, which grows with a clip or a one-shot
 * but not with UnPause. The last test drives the engine's voices by number through SDL's audio
 * instead.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "tests/support/test_engine.h"

namespace lumora::engine {
namespace {

// The length comes from the sample count: 0.5 s at 8000 a second makes 4000 samples, each of the
// value 100.
AudioClipPtr Tone(const std::string& name, double seconds, int rate = 8000) {
  return std::make_shared<AudioClip>(
      name, std::vector<int16_t>(static_cast<std::size_t>(seconds * rate), 100), rate);
}

// The members are initialised in the order written, each from those above it, so the engine must
// stay first; it is also destroyed last.
struct SourceFixture {
  testing::TestEngine t;
  Scene& scene = t.scenes().CreateScene("S");
  GameObject& go = scene.CreateObject("Speaker");
  AudioSource* source = &go.Add<AudioSource>();
  AudioEngine& audio = t.engine().service<AudioEngine>();
};

TEST(AudioSource, PlayIsRecordedAndEndsAfterTheClipsLength) {
  SourceFixture f;
  f.source->clip = Tone("speech", 0.5);
  // Moves the clock on before playing, so the recorded time is compared with a moment after the
  // start.
  f.t.Step(1.0);
  f.source->Play();
  EXPECT_TRUE(f.source->isPlaying());
  ASSERT_EQ(f.audio.plays().size(), 1u);
  EXPECT_EQ(f.audio.plays()[0].clip, "speech");
  EXPECT_FALSE(f.audio.plays()[0].oneShot);
  EXPECT_NEAR(f.audio.plays()[0].time, f.t.now(), 1e-9);
  // 0.45 s is within the 0.5 s clip; the next step reaches 0.55 s, past its end.
  f.t.Step(0.45);
  EXPECT_TRUE(f.source->isPlaying());
  f.t.Step(0.1);
  EXPECT_FALSE(f.source->isPlaying());
}

// A held clip keeps the time it had left: headless, the device keeps frame time.
TEST(AudioSource, APausedClipGoesOnWhereItStopped) {
  SourceFixture f;
  f.source->clip = Tone("speech", 1.0);
  f.source->Play();
  f.t.Step(0.4);
  f.source->Pause();
  EXPECT_FALSE(f.source->isPlaying());
  EXPECT_TRUE(f.source->paused());
  // The pause outlasts the whole clip, so a clock that ran on through it would show. 0.4 s was
  // heard and 0.6 s is left: 0.55 s more still plays, another 0.1 s ends it.
  f.t.Step(3.0);
  f.source->UnPause();
  EXPECT_TRUE(f.source->isPlaying());
  f.t.Step(0.55);
  EXPECT_TRUE(f.source->isPlaying());
  f.t.Step(0.1);
  EXPECT_FALSE(f.source->isPlaying());
  // A pause without a playing clip holds nothing; Play after a pause starts afresh.
  f.source->Pause();
  EXPECT_FALSE(f.source->paused());
  f.source->Play();
  f.source->Pause();
  f.source->Play();
  EXPECT_FALSE(f.source->paused());
  EXPECT_TRUE(f.source->isPlaying());
  EXPECT_EQ(f.audio.plays().size(), 3u);  // UnPause is not a new play
}

TEST(AudioSource, ALoopingClipSoundsUntilItIsStoppedAndStillPauses) {
  SourceFixture f;
  f.source->clip = Tone("pad", 1.0);
  f.source->loop = true;
  f.source->Play();
  f.t.Step(30);
  EXPECT_TRUE(f.source->isPlaying());
  f.source->Pause();
  f.source->UnPause();
  f.t.Step(5);
  EXPECT_TRUE(f.source->isPlaying());
  f.source->Stop();
  EXPECT_FALSE(f.source->isPlaying());
  EXPECT_EQ(f.audio.plays().size(), 1u);
}

TEST(AudioSource, OneShotsMixOverTheClipAndPlayOutWhenItStops) {
  SourceFixture f;
  f.source->clip = Tone("speech", 2.0);
  f.source->Play();
  f.source->PlayOneShot(Tone("wow1", 0.6));
  f.source->PlayOneShot(Tone("victory", 1.5));
  ASSERT_EQ(f.audio.plays().size(), 3u);
  EXPECT_TRUE(f.audio.plays()[1].oneShot);
  EXPECT_EQ(f.audio.plays()[2].clip, "victory");
  EXPECT_TRUE(f.source->isPlaying());  // the one-shots did not cut the clip
  f.source->Stop();
  EXPECT_FALSE(f.source->isPlaying());
  // Stop leaves the one-shots of 0.6 s and 1.5 s sounding: after 1.0 s only the longer is left,
  // after 1.6 s neither.
  EXPECT_EQ(f.source->playingOneShots(), 2);
  f.t.Step(1.0);
  EXPECT_EQ(f.source->playingOneShots(), 1);
  f.t.Step(0.6);
  EXPECT_EQ(f.source->playingOneShots(), 0);
}

TEST(AudioSource, ANewPlayCutsTheClipBefore) {
  SourceFixture f;
  f.source->clip = Tone("first", 2.0);
  f.source->Play();
  f.t.Step(0.5);
  f.source->clip = Tone("second", 0.25);
  f.source->Play();
  // The first clip had 1.5 s left when the second, 0.25 s long, began, so 0.3 s later only an
  // uncut first clip could still be playing.
  f.t.Step(0.3);
  EXPECT_FALSE(f.source->isPlaying());  // the first clip's voice was stopped
}

TEST(AudioSource, GoingInactiveStopsEverythingItPlays) {
  SourceFixture f;
  f.source->clip = Tone("speech", 2.0);
  f.source->Play();
  f.source->PlayOneShot(Tone("good1", 2.0));
  f.go.SetActive(false);
  EXPECT_FALSE(f.source->isPlaying());
  EXPECT_EQ(f.source->playingOneShots(), 0);
}

TEST(AudioSource, PlayWithoutAClipPlaysNothing) {
  SourceFixture f;
  f.source->Play();
  f.source->PlayOneShot(nullptr);
  EXPECT_FALSE(f.source->isPlaying());
  EXPECT_TRUE(f.audio.plays().empty());
}

TEST(AudioEngine, TheMixerPlaysAndStopsVoicesOnARealDevice) {
  // Must come before the engine starts SDL's audio. The last argument, 0, keeps a driver already
  // set in the environment.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  auto backend = std::make_unique<HeadlessBackend>();
  Engine engine(std::move(backend), EngineOptions{.headless = false});
  AudioEngine& audio = engine.service<AudioEngine>();
  const int voice = audio.Play(Tone("tone", 2.0, 22050), 0.5f, false);
  ASSERT_NE(voice, 0);
  EXPECT_TRUE(audio.IsPlaying(voice));
  const int other = audio.Play(Tone("tone2", 2.0, 44100), 1.0f, true);
  EXPECT_NE(other, voice);
  audio.Stop(voice);
  EXPECT_FALSE(audio.IsPlaying(voice));
  EXPECT_TRUE(audio.IsPlaying(other));
  EXPECT_TRUE(audio.plays().empty());  // the real program keeps no log
}

}  // namespace
}  // namespace lumora::engine
