#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/activities/premaths/premaths_line_scenes.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/lines/line_play.h"

namespace lumora {
namespace {

using testing::Child;
using testing::LinePlay;
using testing::Texts;
using testing::WithoutDraws;

struct LineScene {
  const char* scene;
  const char* level;  // the level's button in the pre-maths menu
  int setId;
};

const LineScene kScenes[] = {
    {"PreMaths3", "PreMathsConcepts", 644},
    {"PreMaths5", "Colors", 657},
    {"PreMaths7", "Colors", 671},
    {"PreMaths8", "Shapes", 679},
    {"PreMaths10", "Shapes", 693},
};

class PreMathsLines : public ::testing::TestWithParam<LineScene> {
 protected:
  testing::TestApp app;
  Child child{app};
};

long Clips(const testing::TestApp& app, const std::string& clip) {
  const auto played = app.playedClips();
  return std::count(played.begin(), played.end(), clip);
}

// From the menu, one set: a wrong drop, a drop on nothing and a tap on a picture, then lines
// drawn both ways; the texts in order, the set recorded once and the menu back. The texts of
// that run, replayed through the handlers, win the set a second time.
TEST_P(PreMathsLines, ASetFromTheMenuPlaysThroughAndItsTextsReplayItsWin) {
  const LineScene& c = GetParam();
  child.OpenSetFromHome("PreMaths", c.level, c.setId);
  LinePlay play(app, child, c.scene);
  play.WaitForAnswers();
  LineMatcher& m = play.m();
  ASSERT_EQ(m.ActivityCount(), 5);
  const int n = m.lineCount();
  app.ClearSent();
  Texts expected;
  auto eachOpen = [&](const std::string& what) {
    for (int k = 0; k < n; ++k) expected.push_back(play.Text(k, what));
  };

  // A wrong drop: line 1 from its question onto another line's answer (or a wrong target).
  const std::string wrong = n > 1 ? play.AnswerOf(1) : std::string(c.scene) + ":Option1";
  const long wrongClips = Clips(app, "wrong");
  ASSERT_TRUE(child.Drag(play.QuestionOf(0), wrong));
  EXPECT_EQ(Clips(app, "wrong"), wrongClips + 1);
  expected.push_back(play.Text(0, "Start"));
  eachOpen("Discard");
  // A drop on nothing, between the columns: every open line is reset, silently.
  ASSERT_TRUE(child.DragTo(play.QuestionOf(0), {0, -0.2f, 0}));
  EXPECT_EQ(Clips(app, "wrong"), wrongClips + 1);
  expected.push_back(play.Text(0, "Start"));
  eachOpen("Reset");
  // A tap on a picture is a drop on the picture it began on: wrong.
  ASSERT_TRUE(child.Tap(play.AnswerOf(0)));
  EXPECT_EQ(Clips(app, "wrong"), wrongClips + 2);
  expected.push_back(play.Text(0, "Start"));
  eachOpen("Discard");
  // The lines, drawn from either end; the first one, once green, stays while the next is drawn.
  for (int k = 0; k < n; ++k) {
    if (k == std::min(1, n - 1)) {  // drawn by hand, for a look at a line half drawn
      const auto a = app.ScreenPointOf(*m.Answer(k));
      const auto b = app.ScreenPointOf(*m.Question(k));
      app.PointerDown(*a);
      app.Frame();
      app.PointerMove((*a + *b) * 0.5f);
      app.Frame();
      app.Screenshot(std::string("premaths-") + c.scene + "-line.png");
      app.PointerUp(*b);
      app.Frame();
    } else {
      play.Join(k, k % 2 == 1);
    }
    expected.push_back(play.Text(k, "Start"));
    expected.push_back(play.Text(k, "End"));
    if (k + 1 < n) {
      EXPECT_TRUE(m.Finished(k));
    }
  }
  app.Step(0.1);
  app.Screenshot(std::string("premaths-") + c.scene + "-win.png");
  EXPECT_EQ(WithoutDraws(app.sent()), expected);
  // Every start is followed by the first draw in the same frame.
  const Texts sent = app.sent();
  for (std::size_t i = 0; i < sent.size(); ++i) {
    if (sent[i].find("Start:") == std::string::npos) continue;
    ASSERT_LT(i + 1, sent.size());
    EXPECT_NE(sent[i + 1].find("Draw:"), std::string::npos) << sent[i];
  }

  play.WaitForAnswers();
  EXPECT_EQ(m.currentActivity, 1);
  while (m.currentActivity < m.ActivityCount() - 1) play.PlayActivity();
  play.PlayActivity();
  const Texts run = app.sent();
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 15));
  EXPECT_TRUE(app.PanelOn(child.menuPanel()));
  EXPECT_EQ(std::count(app.gm().doneSetIds.begin(), app.gm().doneSetIds.end(), c.setId), 1);

  // A second run, played by the first one's texts alone.
  child.OpenSet(c.level, c.setId);
  play.WaitForAnswers();
  app.ClearSent();
  play.Replay(run);
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 15))
      << "the replayed texts did not win the set";
  EXPECT_TRUE(app.PanelOn(child.menuPanel()));
  for (const auto& t : app.sent()) EXPECT_EQ(t.find("_Playing:"), std::string::npos) << t;
  EXPECT_EQ(std::count(app.gm().doneSetIds.begin(), app.gm().doneSetIds.end(), c.setId), 1);
}

INSTANTIATE_TEST_SUITE_P(Scenes, PreMathsLines, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.scene); });

// On a 4:3 screen both columns move in by the resolution factor, so every picture is on screen
// and can be joined.
TEST(PreMathsLinesScreen, AFourByThreeScreenScalesBothColumnsAndPlaysThrough) {
  testing::TestApp app({1440, 1080});
  Child child(app);
  app.gm().SplashScreenFinished();
  app.gm().CloseHomePanel();
  app.gm().OpenCategoryPreMathsPanel();
  app.gm().singleSetMode = true;
  app.gm().OpenSetSingleMode(674, "premaths");
  LinePlay play(app, child, "PreMaths7");
  ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
  const float f = 0.75f;
  for (const auto& list : play.m().places) {
    for (const auto& p : list) EXPECT_NEAR(std::abs(p.x), 5.2f * f, 1e-4f);
  }
  for (int i = 0; i < 5; ++i) ASSERT_NO_FATAL_FAILURE(play.PlayActivity());
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded("PreMaths7"); }, 15));
  EXPECT_EQ(app.gm().doneSetIds, std::vector<int>{674});
}

}  // namespace
}  // namespace lumora

namespace lumora {
namespace {

// Sizes: questions shown at 1.5 and answers at 1, each times its own factor once its picture is
// in, so question K and answer K look the same size.
TEST(PreMathsSizes, EachPictureTakesItsRecordsSizeFactor) {
  testing::TestApp app;
  Child child(app);
  app.gm().SplashScreenFinished();
  app.gm().CloseHomePanel();
  app.gm().OpenCategoryPreMathsPanel();
  app.gm().singleSetMode = true;
  app.gm().OpenSetSingleMode(642, "premaths");
  LinePlay play(app, child, "PreMaths3");
  ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
  auto* scene = static_cast<PreMaths3*>(play.get());
  const auto& record = scene->_activities[0];
  for (int k = 0; k < 3; ++k) {
    const float q = record.Factor(2 * k), a = record.Factor(2 * k + 1);
    EXPECT_EQ(scene->Question(k)->transform().localScale(), (engine::Vec3{1.5f * q, 1.5f * q, q}));
    EXPECT_EQ(scene->Answer(k)->transform().localScale(), (engine::Vec3{a, a, a}));
    EXPECT_NEAR(1.5f * q, a, 1e-3f);
  }
}

}  // namespace
}  // namespace lumora
