/*
 * Checks speech, the feedback sounds and the preloading of animation frames. A voice given to
 * UseTextToSpeech supplies a list from which the manager picks _currentVoice, and SpeechSynthesis
 * then sends its requests with that voice. The preloads are routines that run over many frames and
 * raise a flag at the end, so the tests step the app until the flag is up. Two of them then reset
 * the lists and flags and start a routine again with small inputs of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/game_manager.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/audio_source.h"
#include "engine/speech/local_text_to_speech.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::RecordingVoice;

// Hands a recording voice to the manager and returns a reference to it. The reference is taken
// before the move, since the manager owns the voice afterwards, and is good only while the manager
// keeps it. The frame lets the voice list arrive so that a voice can be chosen.
RecordingVoice& Voice(testing::TestApp& app, std::vector<engine::Voice> voices) {
  auto v = std::make_unique<RecordingVoice>(app.engine(), std::move(voices));
  RecordingVoice& ref = *v;
  app.gm().UseTextToSpeech(std::move(v));
  app.Frame();
  return ref;
}

TEST(Speech, TheFifthStandardVoiceIsChosenAndCarriedByEverySynthesis) {
  testing::TestApp app;
  std::vector<engine::Voice> voices = RecordingVoice::StandardVoices(6);
  // The Wavenet voice goes in at index 2 and is not counted, so the standard voices sit at 0, 1,
  // 3, 4, 5 and 6, and the fifth of them is index 5, the one changed below.
  voices.insert(voices.begin() + 2, engine::Voice{{"en-US"}, "en-US-Wavenet-A", "MALE", 24000});
  voices[5].name = "en-US-STANDARD-X";  // any letter case counts
  voices[5].ssmlGender = "FEMALE";
  voices[5].languageCodes = {"en-US", "en-GB"};
  RecordingVoice& voice = Voice(app, voices);
  ASSERT_TRUE(app.gm()._currentVoice);
  EXPECT_EQ(app.gm()._currentVoice->name, "en-US-STANDARD-X");
  app.gm().SpeechSynthesis("Tap the lion.");
  ASSERT_EQ(voice.requests().size(), 1u);
  const auto& r = voice.requests()[0];
  EXPECT_EQ(r.text, "Tap the lion.");
  EXPECT_EQ(r.voice.name, "en-US-STANDARD-X");
  EXPECT_EQ(r.voice.languageCodes.front(), "en-US");
  EXPECT_EQ(r.voice.ssmlGender, "FEMALE");
  EXPECT_EQ(r.voice.naturalSampleRateHertz, 24000);
  EXPECT_DOUBLE_EQ(r.speakingRate, 1.0);
}

TEST(Speech, WithFewerThanFiveStandardVoicesNothingIsEverRequested) {
  testing::TestApp app;
  RecordingVoice& voice = Voice(app, RecordingVoice::StandardVoices(4));
  // Four voices leave the fifth place empty, and there is no fallback to another voice.
  EXPECT_FALSE(app.gm()._currentVoice);
  app.gm().SpeechSynthesis("Tap the lion.");
  EXPECT_TRUE(voice.requests().empty());
}

TEST(Speech, AnEmptyTextSaysNothingANewSpeechReplacesTheOldAndStopStopsIt) {
  testing::TestApp app;
  app.gm().SpeechSynthesis("");
  EXPECT_TRUE(app.voice().requests().empty());
  app.gm().SpeechSynthesis("one");
  app.Frame();
  // Kept so that the second speech can be shown to bring a new clip, not a replay of this one.
  auto first = app.gm().audioSource->clip;
  EXPECT_TRUE(app.gm().audioSource->isPlaying());
  app.gm().SpeechSynthesis("two");
  app.Frame();
  EXPECT_NE(app.gm().audioSource->clip, first);
  EXPECT_TRUE(app.gm().audioSource->isPlaying());
  app.gm().PlayWrongAudio();  // a one-shot plays out over a stop
  app.gm().StopSpeech();
  EXPECT_FALSE(app.gm().audioSource->isPlaying());
  // StopSpeech ends the source's own clip, while the wrong sound, started as a one-shot, is still
  // counted.
  EXPECT_EQ(app.gm().audioSource->playingOneShots(), 1);
}

TEST(Speech, TheLocalVoiceIsChosenByTheSameRuleAndSpeaks) {
  testing::TestApp app;
  app.gm().UseTextToSpeech(std::make_unique<engine::LocalTextToSpeech>(app.engine()));
  // The local voice may need some frames to report its voices, so the test waits for a choice
  // instead of expecting it at once.
  app.StepUntil([&] { return app.gm()._currentVoice.has_value(); }, 1);
  ASSERT_TRUE(app.gm()._currentVoice);
  EXPECT_NE(app.gm()._currentVoice->name.find("Standard"), std::string::npos);
  app.gm().SpeechSynthesis("Tap the banana.");
  ASSERT_TRUE(app.StepUntil([&] { return app.gm().audioSource->isPlaying(); }, 2));
  // The length shows that actual sound was made, not an empty clip.
  EXPECT_GT(app.gm().audioSource->clip->length(), 0.3);
}

TEST(FeedbackClips, EachPlayerPlaysItsOwnClipOnce) {
  testing::TestApp app;
  auto& audio = app.engine().service<engine::AudioEngine>();
  // Drops whatever was played during start-up, so the list holds only the calls below.
  audio.ClearPlays();
  GameManager& gm = app.gm();
  gm.PlayActivityWinAudio();
  gm.PlaySetWinAudio();
  gm.PlayWrongAudio();
  gm.PlayActivity1DoneAudio();
  gm.PlayActivity2DoneAudio();
  gm.PlayActivity3DoneAudio();
  gm.PlayActivity4DoneAudio();
  gm.PlayActivity5DoneAudio();
  gm.PlayActivity6DoneAudio();
  gm.PlayButtonClickAudio();
  std::vector<std::string> played;
  for (const auto& p : audio.plays()) {
    EXPECT_TRUE(p.oneShot);
    played.push_back(p.clip);
  }
  // Ten calls give nine clips: the last one, PlayButtonClickAudio, adds no entry.
  EXPECT_EQ(played, (std::vector<std::string>{"activityWin", "victory", "wrong", "nice6", "good1",
                                              "wellDone4", "wow1", "amazing2", "excellent4"}));
}

TEST(Preloads, FillEveryListInOrderAndSetTheirFlags) {
  testing::TestApp app;
  GameManager& gm = app.gm();
  ASSERT_TRUE(
      app.StepUntil([&] { return gm.downloadedAnimations && gm.alphabetsAnimLoaded; }, 120));
  for (const AnimationList& a : gm._animationList) {
    const auto* list = gm.AnimationByName(a.animName);
    ASSERT_TRUE(list) << a.animName;
    ASSERT_EQ(static_cast<int>(list->size()), a.frameCount) << a.animName;
    // Frame keys are numbered from 1, so the last key ends in the frame count itself.
    EXPECT_EQ(list->front()->key, a.animName + "1");
    EXPECT_EQ(list->back()->key, a.animName + std::to_string(a.frameCount));
  }
  // 26 letters with 25 frames each make 650 slots, in alphabetical order.
  ASSERT_EQ(gm.alphabetAnimSprites.size(), 650u);
  EXPECT_EQ(gm.counter, 650);
  // Slot and frame numbers count from 0 but keys from 1: c is letter 2, so slot 25 * 2 + 6 = 56
  // holds its seventh frame, c7.
  EXPECT_EQ(gm.alphabetAnimSprites[25 * 2 + 6]->key, "c7");
  EXPECT_EQ(gm.LetterFrame("C", 6), gm.alphabetAnimSprites[56]);
  EXPECT_EQ(gm.LetterFrame("z", 24)->key, "z25");
  // LetterFrame gives nothing for more than one letter, for a sign that is no letter, and for
  // frame 25, as the frames run from 0 to 24.
  EXPECT_FALSE(gm.LetterFrame("ab", 0));
  EXPECT_FALSE(gm.LetterFrame("!", 0));
  EXPECT_FALSE(gm.LetterFrame("a", 25));
}

TEST(Preloads, AFailedLetterFrameKeepsItsSlotSoLaterLettersStayInPlace) {
  testing::TestApp app;
  GameManager& gm = app.gm();
  // The start-up preload must be over first, or it would go on filling the lists that are reset
  // below.
  app.StepUntil([&] { return gm.alphabetsAnimLoaded; }, 120);
  gm.alphabets = {'a', '#', 'b'};  // no frames exist for '#'
  gm.alphabetAnimSprites.clear();
  gm.counter = 0;
  gm.alphabetsAnimLoaded = false;
  gm.StartRoutine(gm.DownloadAlphabetsAnimSprites());
  ASSERT_TRUE(app.StepUntil([&] { return gm.alphabetsAnimLoaded; }, 20));
  // Three characters take 3 * 25 = 75 slots, but the counter holds only the 50 frames that loaded.
  // The slots 25 to 49 of '#' stay empty, so b still begins at 50.
  ASSERT_EQ(gm.alphabetAnimSprites.size(), 75u);
  EXPECT_EQ(gm.counter, 50);
  EXPECT_EQ(gm.alphabetAnimSprites[24]->key, "a25");
  EXPECT_FALSE(gm.alphabetAnimSprites[25]);
  EXPECT_EQ(gm.alphabetAnimSprites[50]->key, "b1");
}

TEST(Preloads, AnEntryWithNoFramesLoadsNothingAndAnUnknownNameKeepsNone) {
  testing::TestApp app;
  GameManager& gm = app.gm();
  app.StepUntil([&] { return gm.downloadedAnimations; }, 120);
  // The routine adds to the lists already filled at start-up, so the size is taken before it runs
  // again.
  const std::size_t owls = gm.owlIdleAnimation.size();
  gm._animationList = {{"owlIdle", 0}, {"noSuchAnimation", 3}, {"owlIdle", 2}};
  gm.downloadedAnimations = false;
  gm.StartRoutine(gm.DownloadAnimationSprites());
  ASSERT_TRUE(app.StepUntil([&] { return gm.downloadedAnimations; }, 20));
  // Only the last entry adds frames: the first asks for 0, and the 3 of the unknown name have no
  // list to go to.
  EXPECT_EQ(gm.owlIdleAnimation.size(), owls + 2);
}

}  // namespace
}  // namespace lumora
