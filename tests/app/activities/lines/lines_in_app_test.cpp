#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/activities/lines/line_matcher.h"
#include "app/core/progress.h"
#include "tests/app/activities/lines/line_scene_play.h"
#include "tests/support/child.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::Child;
using testing::LinePlay;
using testing::Texts;
using testing::WithoutDraws;

// Every line scene, one set each, played from its category menu.
struct LineScene {
  const char* scene;
  const char* category;  // the library's tile
  const char* level;     // the level's button in the category menu
  int setId;
  const char* wrongTarget;  // in the one-line scenes: a picture that is not the answer
  bool shakes;              // a wrong drop shakes what it ended on
  double praiseAfter;       // from the win chime to the praise
};

const LineScene kScenes[] = {
    {"PreMaths3", "PreMaths", "PreMathsConcepts", 644, nullptr, false, 0},
    {"PreMaths5", "PreMaths", "Colors", 657, "Option1", false, 0},
    {"PreMaths7", "PreMaths", "Colors", 671, nullptr, false, 0},
    {"PreMaths8", "PreMaths", "Shapes", 679, nullptr, false, 0},
    {"PreMaths10", "PreMaths", "Shapes", 693, nullptr, false, 0},
    {"Matching1", "Matching", "MatchingBasic", 1512, "Option", true, 0.5},
    {"Matching2", "Matching", "MatchingBasic", 1558, nullptr, true, 0.5},
    {"Matching3", "Matching", "MatchingAdvanced", 1563, nullptr, true, 0.5},
    {"Matching8", "Matching", "MatchingShape", 1625, "Option", true, 0.5},
    {"Matching5", "Matching", "MatchingShape", 1641, "Option", true, 0.5},
    {"Matching7", "Matching", "MatchingMissingHalves", 1680, nullptr, true, 0.5},
    {"Time3", "Time", "MatchingDigitalAnalog", 2451, "Option2", true, 1},
    {"Time4", "Time", "MatchingDigitalAnalog", 2458, nullptr, true, 1},
    {"BodyParts1", "BodyParts", "BodyPartsBasic", 1803, "Option", true, 1},
    {"BodyParts7", "BodyParts", "BodyPartsIntermediate", 1834, "Option", true, 1},
    {"BodyParts13", "BodyParts", "BodyPartsAdvanced", 1866, nullptr, false, 1},
    {"MathsAddition4", "Maths", "AdditionUsingObjects", 946, nullptr, true, 0},
    {"MathsSubtraction4", "Maths", "SubtractionUsingObjects", 1013, nullptr, true, 0},
    {"MathsAddition7", "Maths", "AdditionSingleDigit", 1058, nullptr, true, 0},
    {"MathsSubtraction7", "Maths", "SubtractionSingleDigit", 1110, nullptr, true, 0},
    {"MathsAddition10", "Maths", "AdditionDoubleDigits", 1150, nullptr, true, 0},
    {"MathsSubtraction10", "Maths", "SubtractionDoubleDigits", 1186, nullptr, true, 0},
};

class LineScenes : public ::testing::TestWithParam<LineScene> {
 protected:
  testing::TestApp app;
  Child child{app};
};

// From the menu, one set: a wrong drop, a drop on nothing and a tap on a picture, then lines
// drawn both ways; the texts in order, the set recorded once and the menu back. The texts of
// that run, replayed through the handlers, win the set a second time.
TEST_P(LineScenes, ASetFromTheMenuPlaysThroughAndItsTextsReplayItsWin) {
  const LineScene& c = GetParam();
  child.OpenSetFromHome(c.category, c.level, c.setId);
  LinePlay play(app, child, c.scene);
  ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
  LineMatcher& m = play.m();
  ASSERT_GE(m.ActivityCount(), 3);
  const int n = m.lineCount();
  app.ClearSent();
  Texts expected;
  auto eachOpen = [&](const std::string& what) {
    for (int k = 0; k < n; ++k) expected.push_back(play.Text(k, what));
  };

  // A wrong drop: line 1 from its question onto another line's answer (or a wrong target).
  const std::string wrong =
      c.wrongTarget ? std::string(c.scene) + ":" + c.wrongTarget : play.AnswerOf(1);
  engine::GameObject* hit = app.Find(wrong);
  const engine::Vec3 rest = hit->transform().position();
  const long wrongClips = app.timesPlayed("wrong");
  ASSERT_TRUE(child.Drag(play.QuestionOf(0), wrong));
  EXPECT_EQ(app.timesPlayed("wrong"), wrongClips + 1);
  app.Frame();
  EXPECT_EQ(hit->transform().position() != rest, c.shakes);
  expected.push_back(play.Text(0, "Start"));
  eachOpen("Discard");
  app.Step(0.6);  // the shake is over
  // A drop on nothing, between the columns: every open line is reset, silently.
  ASSERT_TRUE(child.DragTo(play.QuestionOf(0), {0, -0.2f, 0}));
  EXPECT_EQ(app.timesPlayed("wrong"), wrongClips + 1);
  expected.push_back(play.Text(0, "Start"));
  eachOpen("Reset");
  // A tap on a picture is a drop on the picture it began on: wrong.
  ASSERT_TRUE(child.Tap(play.AnswerOf(0)));
  EXPECT_EQ(app.timesPlayed("wrong"), wrongClips + 2);
  expected.push_back(play.Text(0, "Start"));
  eachOpen("Discard");
  app.Step(0.6);
  // The lines, drawn from either end; a line once green stays while the next is drawn.
  const long praised = app.timesPlayed("nice6");
  for (int k = 0; k < n; ++k) {
    if (k == std::min(1, n - 1)) {  // drawn by hand, for a look at a line half drawn
      const auto a = app.ScreenPointOf(*m.Answer(k));
      const auto b = app.ScreenPointOf(*m.Question(k));
      app.PointerDown(*a);
      app.Frame();
      app.PointerMove((*a + *b) * 0.5f);
      app.Frame();
      EXPECT_TRUE(app.DrawFrame());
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
  // The praise follows the win chime after the scene's wait.
  app.Step(0.55);
  EXPECT_EQ(app.timesPlayed("nice6") > praised, c.praiseAfter < 0.55);
  EXPECT_TRUE(app.DrawFrame());
  app.Step(0.5);
  EXPECT_EQ(app.timesPlayed("nice6"), praised + 1);
  EXPECT_EQ(WithoutDraws(app.sent()), expected);
  // Every start is followed by the first draw in the same frame.
  const Texts sent = app.sent();
  for (std::size_t i = 0; i < sent.size(); ++i) {
    if (sent[i].find("Start:") == std::string::npos) continue;
    ASSERT_LT(i + 1, sent.size());
    EXPECT_NE(sent[i + 1].find("Draw:"), std::string::npos) << sent[i];
  }

  ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
  EXPECT_EQ(m.currentActivity, 1);
  while (m.currentActivity < m.ActivityCount() - 1) ASSERT_NO_FATAL_FAILURE(play.PlayActivity());
  ASSERT_NO_FATAL_FAILURE(play.PlayActivity());
  const Texts run = app.sent();
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 15));
  EXPECT_TRUE(app.PanelOn(child.menuPanel()));
  EXPECT_EQ(std::count(app.progress().doneSetIds.begin(), app.progress().doneSetIds.end(), c.setId),
            1);

  // A second run, played by the first one's texts alone.
  child.OpenSet(c.level, c.setId);
  ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
  app.ClearSent();
  play.Replay(run);
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 15))
      << "the replayed texts did not win the set";
  EXPECT_TRUE(app.PanelOn(child.menuPanel()));
  for (const auto& t : app.sent()) EXPECT_EQ(t.find("_Playing:"), std::string::npos) << t;
  EXPECT_EQ(std::count(app.progress().doneSetIds.begin(), app.progress().doneSetIds.end(), c.setId),
            1);
}

INSTANTIATE_TEST_SUITE_P(Scenes, LineScenes, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace lumora
