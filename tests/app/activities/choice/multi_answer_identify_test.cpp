#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/activities/choice/identify_scenes.h"
#include "app/activities/choice/multi_answer_choice.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/choice/choice_play.h"
#include "tests/support/fixture_app.h"

namespace lumora {
namespace {

using testing::ChoicePlay;
using testing::Count;
using testing::FirstSetOf;
using testing::FixtureApp;
using testing::Probe;
using Strings = std::vector<std::string>;

// Plays the find-them-all scenes of levels 2 and 3 (T) by taps and by replayed answers.
template <class T>
class FindThemAll : public ::testing::Test {
 protected:
  T& c() { return *probe.get(); }
  const typename T::Activity& activity() { return probe.activity(); }
  // 0-based options the current activity flags, and those it does not.
  std::vector<int> Flagged(bool flagged) {
    std::vector<int> out;
    for (int k = 0; k < T::kOptions; ++k) {
      if (activity().Answer(k) == flagged) out.push_back(k);
    }
    return out;
  }
  std::string Name(int k) { return "Option" + std::to_string(k + 1); }
  // The mirroring receiver's call for a right answer announced on option k (0-based).
  void Replay(int k) {
    if (k == 0) c().Option1Correct();
    if (k == 1) c().Option2Correct();
    if (k == 2) c().Option3Correct();
    if (k == 3) c().Option4Correct();
    if constexpr (T::kOptions == 6) {
      if (k == 4) c().Option5Correct();
      if (k == 5) c().Option6Correct();
    }
  }
  void Tap(int k) { play.Tap(Name(k)); }
  bool ColliderOn(int k) {
    return c()
        .options[static_cast<std::size_t>(k)]
        ->template Get<engine::BoxCollider2D>()
        ->enabled();
  }
  void Open(int setId) {
    play.OpenSingle(probe, setId);
    play.WaitForAnswer();
  }

  FixtureApp app;
  ChoicePlay play{app};
  Probe<T> probe{app};
};

using SixOptions = FindThemAll<IdentifyAnimals2>;
using BothLevels = ::testing::Types<IdentifyAnimals2, IdentifyToys3>;
template <class T>
using FindThemAllLevels = FindThemAll<T>;
TYPED_TEST_SUITE(FindThemAllLevels, BothLevels);

TEST_F(SixOptions, TheWinStartsInTheFrameOfTheLastNeededTapRightAfterItsText) {
  Open(1221);
  const std::vector<int> right = Flagged(true);
  const std::vector<int> other = Flagged(false);
  ASSERT_GE(right.size(), 2u);
  ASSERT_FALSE(other.empty());
  app.ClearSent();

  // A found option is out of play: its collider is off and a second tap sends nothing.
  Tap(right[0]);
  EXPECT_FALSE(ColliderOn(right[0]));
  EXPECT_EQ(c().optionBgs[static_cast<std::size_t>(right[0])]
                ->template Get<engine::SpriteRenderer>()
                ->sprite,
            c().finalBg);
  Tap(right[0]);
  EXPECT_EQ(app.sent(), Strings{play.Text(Name(right[0]), true)});
  for (std::size_t i = 1; i + 1 < right.size(); ++i) Tap(right[i]);

  // The last needed tap: its text, then the win's chime and praise, in the pointer's frame.
  app.ClearSent();
  const long chimes = Count(app.playedClips(), "activityWin");
  app.PointerDown(*app.ScreenPointOf(*c().options[static_cast<std::size_t>(right.back())]));
  app.Frame();
  EXPECT_EQ(app.sent(), Strings{play.Text(Name(right.back()), true)});
  EXPECT_EQ(Count(app.playedClips(), "activityWin"), chimes + 1);
  EXPECT_EQ(Count(app.playedClips(), "nice6"), 1);
  EXPECT_FALSE(c().waiting());
  EXPECT_TRUE(std::none_of(IdentifyAnimals2::found.begin(), IdentifyAnimals2::found.end(),
                           [](bool f) { return f; }));
  app.PointerUp(*app.ScreenPointOf(*c().options[static_cast<std::size_t>(right.back())]));
  app.Frame();

  // During the win an unflagged picture still answers wrong; a replayed answer is not taken.
  app.ClearSent();
  Tap(other[0]);
  EXPECT_EQ(app.sent(), Strings{play.Text(Name(other[0]), false)});
  c().Option1Correct();
  c().Option6Correct();
  EXPECT_FALSE(IdentifyAnimals2::found[0] || IdentifyAnimals2::found[5]);
  play.WaitForAnswer();
  EXPECT_EQ(c().currentActivity, 1);
}

TYPED_TEST(FindThemAllLevels, FlagsOfARunLeftEarlyOrLeftOverNeverCountForTheNextActivity) {
  using T = TypeParam;
  const int setId = FirstSetOf<T>();
  this->Open(setId);
  const std::vector<int> right = this->Flagged(true);
  ASSERT_GE(right.size(), 2u);  // the first activity of these sets asks for two
  this->Tap(right[0]);          // found, then the child leaves before the activity is won
  this->c().Back();
  ASSERT_TRUE(this->app.StepUntil([&] { return !this->app.SceneLoaded(T::kSceneName); }));
  EXPECT_TRUE(T::found[static_cast<std::size_t>(right[0])]);

  // The next run of the set starts clean: only the options that need no tap count as found,
  // and every flagged one must be tapped again.
  this->Open(setId);
  for (int k = 0; k < T::kOptions; ++k) {
    EXPECT_EQ(T::found[static_cast<std::size_t>(k)], !this->activity().Answer(k)) << k;
  }
  for (std::size_t i = 0; i + 1 < right.size(); ++i) this->Tap(right[i]);
  this->app.Step(0.1);
  EXPECT_TRUE(this->c().waiting());
  EXPECT_EQ(this->c().currentActivity, 0);

  // A flag left set while a win runs is cleared when the next activity is shown.
  this->Tap(right.back());
  ASSERT_FALSE(this->c().waiting());
  T::found.fill(true);
  this->play.WaitForAnswer();
  ASSERT_EQ(this->c().currentActivity, 1);
  for (int k = 0; k < T::kOptions; ++k) {
    EXPECT_EQ(T::found[static_cast<std::size_t>(k)], !this->activity().Answer(k)) << k;
  }
}

TYPED_TEST(FindThemAllLevels, ReplaysActOnlyWhileTheActivityWaitsAndSendNothing) {
  using T = TypeParam;
  this->play.OpenSingle(this->probe, FirstSetOf<T>());
  // While the first activity loads and is shown, no replay is taken.
  ASSERT_TRUE(this->app.StepUntil([&] { return this->probe.loaded(); }));
  this->app.Frame();
  this->c().Option1Correct();
  this->c().Option2Wrong();
  EXPECT_FALSE(T::found[0]);
  EXPECT_EQ(Count(this->app.playedClips(), "wrong"), 0);
  this->play.WaitForAnswer();
  this->app.ClearSent();

  // A replayed right answer is trusted, even on an option the local record does not flag.
  const int unflagged = this->Flagged(false).front();
  const auto u = static_cast<std::size_t>(unflagged);
  this->Replay(unflagged);
  EXPECT_FALSE(this->ColliderOn(unflagged));
  EXPECT_EQ(this->c().optionBgs[u]->template Get<engine::SpriteRenderer>()->sprite,
            this->c().finalBg);

  // Behind the open instruction panel replays still act (the peer steers), but the win waits
  // for the panel to close.
  this->c().OpenInstruction();
  this->app.Frame();
  const long chimes = Count(this->app.playedClips(), "activityWin");
  for (int k : this->Flagged(true)) this->Replay(k);
  this->app.Step(0.2);
  EXPECT_EQ(Count(this->app.playedClips(), "activityWin"), chimes);
  this->c().CloseInstruction();
  ASSERT_TRUE(this->app.StepUntil([&] { return !this->c().instructionPanel->activeSelf(); }));
  this->app.Frame();
  EXPECT_EQ(Count(this->app.playedClips(), "activityWin"), chimes + 1);
  EXPECT_TRUE(this->app.sent().empty());
}

// Only the animals of level 3 stop running speech when an activity is shown; the other
// families stop it when an activity is won.
template <class T>
void SpeechStopsWhereTheFamilySays(bool atShow) {
  FixtureApp app;
  ChoicePlay play(app);
  Probe<T> probe(app);
  play.OpenSingle(probe, FirstSetOf<T>());
  play.WaitForAnswer();
  engine::AudioSource* speech = app.host().ClipPlayer();
  speech->clip =
      std::make_shared<engine::AudioClip>("long", std::vector<int16_t>(16000 * 60), 16000);
  speech->Play();
  for (const std::string& name : probe.rightAnswers()) play.Tap(name);
  EXPECT_EQ(speech->isPlaying(), atShow) << T::kSceneName << " at the win";
  ASSERT_TRUE(app.StepUntil([&] { return probe.currentActivity() == 1; }));
  app.Frame();
  EXPECT_FALSE(speech->isPlaying()) << T::kSceneName << " once the next activity shows";
}

TEST(QuestionOptionsIdentify, OnlyTheAnimalsStopSpeechWhenAnActivityIsShown) {
  SpeechStopsWhereTheFamilySays<IdentifyAnimals3>(/*atShow=*/true);
  SpeechStopsWhereTheFamilySays<IdentifyFruitsVegetables3>(/*atShow=*/false);
}

}  // namespace
}  // namespace lumora
