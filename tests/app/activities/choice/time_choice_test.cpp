/*
 * Plays the clock-reading scenes on a fixture host, with Clock finding the running scene and
 * picking an option slot by whether it is right. The replay test plays a set by taps, keeps the
 * answer texts that run sent, and calls the matching handlers directly on a second host. The other
 * tests load Time5 with a set number that yields no activities, and draw each scene after a wrong
 * tap and after the right one. Except in the no-activities case, the first answer to an activity
 * is given once waiting() is true.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/activities/choice/time_scenes.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "tests/app/activities/choice/time_play.h"
#include "tests/support/fixture_app.h"

namespace lumora {
namespace {

using testing::Clock;
using testing::FixtureApp;
using testing::kTimes;
using testing::TimeCase;
using Strings = std::vector<std::string>;
constexpr auto PlayingTexts = &Clock::PlayingTexts;

// The clock readings played on the fixture host, for what the mechanic does on its own.
class TimeChoiceReplay : public ::testing::TestWithParam<TimeCase> {
 protected:
  FixtureApp app;
};

// The scene name becomes the test name's suffix, so two entries of kTimes may not share a scene:
// gtest requires unique suffixes.
INSTANTIATE_TEST_SUITE_P(ClockReadings, TimeChoiceReplay, ::testing::ValuesIn(kTimes),
                         [](const auto& info) { return std::string(info.param.scene); });

// The texts one run sends, handed to the handlers of a second run as they arrive, win the
// second run's set; a duplicate right replay during a win starts nothing.
TEST_P(TimeChoiceReplay, ARunsTextsFedToTheHandlersOfASecondRunWinIt) {
  const TimeCase& c = GetParam();
  Strings texts;
  {
    // The first host lives only in this block; its texts are kept in the outer variable because
    // they are needed after it is gone.
    FixtureApp first;
    Clock clock{first, c.scene, c.read};
    first.OpenSet(c.setId);
    for (int i = 0; i < 5; ++i) {
      ASSERT_TRUE(first.StepUntil([&] { return clock.waiting(); }));
      // option() gives the lowest slot of the asked kind, counted from 1: with right = {true,
      // false, false} the wrong tap goes to Option2 and the right one to Option1. The wrong tap
      // comes first because it leaves the activity open for the right one, with no wait between
      // them.
      ASSERT_TRUE(
          first.Tap(c.scene + std::string(":Option") + std::to_string(clock.option(false))));
      ASSERT_TRUE(first.Tap(c.scene + std::string(":Option") + std::to_string(clock.option(true))));
    }
    ASSERT_TRUE(first.StepUntil([&] { return !first.SceneLoaded(c.scene); }, 12));
    texts = PlayingTexts(first.sent());
  }
  // Five activities with one wrong and one right tap each give 5 x 2 = 10 texts. Fewer would make
  // the replay below too short to finish the set.
  ASSERT_EQ(texts.size(), 10u);
  using Handler = void (SingleAnswerChoice::*)();
  const std::pair<const char*, Handler> handlers[] = {
      {"Option1Correct", &SingleAnswerChoice::Option1Correct},
      {"Option2Correct", &SingleAnswerChoice::Option2Correct},
      {"Option3Correct", &SingleAnswerChoice::Option3Correct},
      {"Option1Wrong", &SingleAnswerChoice::Option1Wrong},
      {"Option2Wrong", &SingleAnswerChoice::Option2Wrong},
      {"Option3Wrong", &SingleAnswerChoice::Option3Wrong},
  };
  Clock clock{app, c.scene, c.read};
  app.OpenSet(c.setId);
  // Cleared after opening, so the check for no answer texts at the end covers only what the
  // handlers cause.
  app.ClearSent();
  const std::string prefix = "_Playing:" + std::string(c.scene) + "_";
  for (const std::string& text : texts) {
    // The whole text has to match: for Time1, "_Playing:Time1_Option2Wrong" selects Option2Wrong,
    // while a text naming another scene finds no handler and fails the test.
    const auto h = std::find_if(std::begin(handlers), std::end(handlers),
                                [&](const auto& p) { return prefix + p.first == text; });
    ASSERT_NE(h, std::end(handlers)) << text;
    ASSERT_TRUE(app.StepUntil([&] { return clock.waiting(); })) << text;
    (clock.get()->*h->second)();
    if (text.find("Correct") != std::string::npos) (clock.get()->*h->second)();  // a duplicate
    app.Frame();
  }
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 12));
  EXPECT_EQ(app.doneList(), std::vector<int>{c.setId});
  EXPECT_TRUE(PlayingTexts(app.sent()).empty());
  const Strings clips = app.playedClips();
  // The handlers for right answers ran ten times, twice per activity, yet only five wins may
  // sound. Wrong answers were not doubled, so their five calls give five sounds.
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "activityWin"), 5);
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "wrong"), 5);
}

// A set ID outside the scene's range gives no activities: the show stops after its fade and
// shuffle, the loading display stays, nothing answers, and Back leaves.
TEST(TimeChoiceOutOfRange, AnUnknownSetIdKeepsTheLoadingDisplayAndBackLeaves) {
  FixtureApp app;
  // The number is set on the host directly and the scene loaded by name, which bypasses OpenSet
  // and its choice of scene by set ID.
  app.host().setNumber = 2300;
  ASSERT_TRUE(app.LoadScene("Time5"));
  app.Step(2);
  auto* scene = app.scenes().Get("Time5")->FindFirst<Time5>();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->ActivityCount(), 0);
  EXPECT_TRUE(scene->loading->activeSelf());
  EXPECT_FALSE(scene->waiting());
  scene->Speaker();
  scene->Option1Correct();
  app.Step(0.5);
  EXPECT_TRUE(app.voice().texts().empty());
  scene->Back();
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded("Time5"); }, 3));
  EXPECT_TRUE(app.doneList().empty());
}

// Draws each scene twice, 0.1 s after a wrong tap and 1.6 s after the right one. The only check on
// the picture is that DrawFrame returns true.
TEST(TimeChoiceLook, EachClockReadingMidAnswerAndAtItsWin) {
  for (const TimeCase& c : kTimes) {
    SCOPED_TRACE(c.scene);
    FixtureApp app;
    Clock clock{app, c.scene, c.read};
    app.OpenSet(c.setId);
    ASSERT_TRUE(app.StepUntil([&] { return clock.waiting(); }, 15));
    app.Step(0.5);
    ASSERT_TRUE(app.Tap(c.scene + std::string(":Option") + std::to_string(clock.option(false))));
    app.Step(0.1);
    EXPECT_TRUE(app.DrawFrame());
    ASSERT_TRUE(app.Tap(c.scene + std::string(":Option") + std::to_string(clock.option(true))));
    app.Step(1.6);
    EXPECT_TRUE(app.DrawFrame());
  }
}

}  // namespace
}  // namespace lumora
