/*
 * Wins a five-activity set by drawing its lines, restarts it from the finish panel and wins it
 * again, checking the list of done sets after each run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/app/activities/lines/line_scene_play.h"
#include "tests/support/fixture_app.h"
#include "tests/support/play_mode.h"

namespace lumora {
namespace {

using testing::Child;
using testing::LinePlay;

// Level play: the level's first set (MatchingBasic's 1501), then the finish panel, whose Replay
// plays it again.
TEST(LineLevelPlay, TheFinishPanelsReplayPlaysTheSetAgain) {
  testing::FixtureApp app;
  Child child(app);
  ASSERT_TRUE(app.OpenSet(1501, testing::PlayMode::kLevel));
  LinePlay play(app, child, "Matching1");
  ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
  EXPECT_EQ(app.setNumber(), 1501);
  for (int a = 0; a < 5; ++a) ASSERT_NO_FATAL_FAILURE(play.PlayActivity());
  // The fifth PlayActivity returns without waiting for answers, since no activity follows, so the
  // panel has to be awaited here.
  ASSERT_TRUE(app.StepUntil([&] { return play.m().finishPanel->activeSelf(); }, 8));
  EXPECT_EQ(app.doneList(), std::vector<int>{1501});
  ASSERT_TRUE(child.Tap("Matching1:Frame/FinishPanel/Card/Replay"));
  ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
  EXPECT_EQ(play.m().currentActivity, 0);
  // A line still finished from the first run would show here, before any new line is drawn.
  for (int k = 0; k < play.m().lineCount(); ++k) EXPECT_FALSE(play.m().Finished(k));
  for (int a = 0; a < 5; ++a) ASSERT_NO_FATAL_FAILURE(play.PlayActivity());
  ASSERT_TRUE(app.StepUntil([&] { return play.m().finishPanel->activeSelf(); }, 8));
  // The second win adds no duplicate entry.
  EXPECT_EQ(app.doneList(), std::vector<int>{1501});
}

}  // namespace
}  // namespace lumora
