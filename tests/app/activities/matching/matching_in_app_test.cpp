#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/activities/matching/clock_line_scenes.h"
#include "app/core/progress.h"
#include "tests/app/activities/lines/line_scene_play.h"
#include "tests/support/child.h"
#include "tests/support/test_app.h"

// The clock matching in the whole app: a set from the time menu, played to its end and
// replayed.
namespace lumora {
namespace {

using testing::Child;
using testing::LinePlay;
using testing::TestApp;
using testing::Texts;
using testing::WithoutDraws;

// From the time menu, one set of the three-line clock matching: a wrong drop, then every line
// drawn; the texts in order, the set recorded once and the menu back; the texts of that run,
// replayed through the handlers, win the set a second time.
TEST(ClockLines, ASetFromTheMenuPlaysThroughAndItsTextsReplayItsWin) {
  TestApp app;
  Child child{app};
  child.OpenSetFromHome("Time", "MatchingDigitalAnalog", 2460);
  LinePlay play(app, child, "Time4");
  play.WaitForAnswers();
  LineMatcher& m = play.m();
  ASSERT_EQ(m.ActivityCount(), 5);
  ASSERT_EQ(m.lineCount(), 3);
  app.ClearSent();

  // Line 1 from its clock onto line 2's time: one wrong clip, every open line discarded.
  ASSERT_TRUE(child.Drag(play.QuestionOf(0), play.AnswerOf(1)));
  EXPECT_EQ(app.timesPlayed("wrong"), 1);
  Texts expected{play.Text(0, "Start"), play.Text(0, "Discard"), play.Text(1, "Discard"),
                 play.Text(2, "Discard")};
  for (int k = 0; k < 3; ++k) {
    play.Join(k, k == 1);
    expected.push_back(play.Text(k, "Start"));
    expected.push_back(play.Text(k, "End"));
  }
  EXPECT_EQ(WithoutDraws(app.sent()), expected);
  // The win waits a second after its chime before the praise, and shows the next clocks
  // 1.5 s after the last line.
  const long praised = app.timesPlayed("nice6");
  app.Step(0.9);
  EXPECT_EQ(app.timesPlayed("nice6"), praised);
  app.Step(0.2);
  EXPECT_EQ(app.timesPlayed("nice6"), praised + 1);
  play.WaitForAnswers();
  EXPECT_EQ(m.currentActivity, 1);
  EXPECT_TRUE(app.DrawFrame());
  while (m.currentActivity < m.ActivityCount() - 1) play.PlayActivity();
  play.PlayActivity();
  app.Step(0.1);
  EXPECT_TRUE(app.DrawFrame());
  const Texts run = app.sent();
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded("Time4"); }, 15));
  EXPECT_TRUE(app.PanelOn("CategoryTimePanel"));
  EXPECT_EQ(app.progress().doneSetIds, std::vector<int>{2460});
  EXPECT_EQ(app.progress().levelCounters.Done("tmMatchingDigitalAnalog"), 1);

  child.OpenSet("MatchingDigitalAnalog", 2460);
  play.WaitForAnswers();
  app.ClearSent();
  play.Replay(run);
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded("Time4"); }, 15))
      << "the replayed texts did not win the set";
  for (const auto& t : app.sent()) EXPECT_EQ(t.find("_Playing:"), std::string::npos) << t;
}

}  // namespace
}  // namespace lumora
