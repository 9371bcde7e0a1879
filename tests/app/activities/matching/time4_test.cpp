#include <gtest/gtest.h>

#include <string>

#include "app/activities/matching/clock_line_scenes.h"
#include "tests/app/activities/lines/line_scene_play.h"
#include "tests/support/child.h"
#include "tests/support/fixture_app.h"

namespace lumora {
namespace {

using testing::Child;
using testing::FixtureApp;
using testing::LinePlay;

// Every show clears all three drawing flags, so a line held when the last one was joined does
// not draw from an old start in the next activity; an unknown set ID plays the first set.
TEST(ClockLines, EveryShowClearsAllDrawingFlagsAndAnUnknownSetIdPlaysSetOne) {
  FixtureApp app;
  app.host().setNumber = 2400;
  ASSERT_TRUE(app.LoadScene("Time4"));
  Child child{app};
  LinePlay play(app, child, "Time4");
  play.WaitForAnswers();
  Time4& m = dynamic_cast<Time4&>(play.m());
  ASSERT_EQ(m._activities.size(), m.sets.lists[0].size());
  EXPECT_EQ(m._activities[0].Key(0), m.sets.lists[0][0].Key(0));
  auto join = [&](int k) {
    const engine::Vec3 q = m.Question(k)->transform().position();
    const engine::Vec3 a = m.Answer(k)->transform().position();
    m.LineStart(k, {q.x, q.y});
    m.LineDraw(k, {a.x, a.y});
    m.LineEnd(k);
  };
  join(0);
  join(1);
  const engine::Vec3 q = m.Question(2)->transform().position();
  const engine::Vec3 a = m.Answer(2)->transform().position();
  m.LineStart(2, {q.x, q.y});
  m.LineDraw(2, {a.x, a.y});
  m.LineStart(1, {0, 0});  // the peer presses line 2's clock as line 3 is joined
  m.LineEnd(2);
  ASSERT_TRUE(app.StepUntil([&] { return m.currentActivity == 1 && m.waiting(); }, 5));
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(m.Drawing(k)) << k;
}

}  // namespace
}  // namespace lumora
