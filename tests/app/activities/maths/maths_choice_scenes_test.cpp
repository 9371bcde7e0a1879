#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/app/activities/maths/maths_play.h"
#include "tests/support/child.h"
#include "tests/support/fixture_app.h"

namespace lumora {
namespace {

using testing::FixtureApp;
using testing::kChoiceScenes;
using testing::MathsProbe;
using testing::PlayingTexts;
using testing::SceneCase;
using Strings = std::vector<std::string>;

// The option-choice scenes on the fixture host.
class MathsChoiceScene : public ::testing::TestWithParam<SceneCase> {
 protected:
  FixtureApp app;
};

INSTANTIATE_TEST_SUITE_P(FourteenScenes, MathsChoiceScene, ::testing::ValuesIn(kChoiceScenes),
                         [](const auto& info) { return std::string(info.param.scene); });

// The mirror handlers by their actions, as the receiver's fixed rows name them.
using Handler = void (MathsChoice::*)();
const std::map<std::string, Handler> kHandlers = {
    {"Option1Correct", &MathsChoice::Option1Correct},
    {"Option2Correct", &MathsChoice::Option2Correct},
    {"Option3Correct", &MathsChoice::Option3Correct},
    {"Option1Wrong", &MathsChoice::Option1Wrong},
    {"Option2Wrong", &MathsChoice::Option2Wrong},
    {"Option3Wrong", &MathsChoice::Option3Wrong},
};

// The texts one run sends, handed to the handlers of a second run as they arrive, win the
// second run's set too, and the second run sends no answer of its own.
TEST_P(MathsChoiceScene, ARunsTextsFedToTheHandlersOfASecondRunWinIt) {
  const SceneCase& c = GetParam();
  Strings texts;
  {
    FixtureApp first;
    MathsProbe probe(first, c.scene);
    first.OpenSet(c.setId);
    for (int i = 0; i < 5; ++i) {
      ASSERT_TRUE(first.StepUntil([&] { return probe.waiting(); }));
      ASSERT_TRUE(
          first.Tap(c.scene + std::string(":Option") + std::to_string(probe.wrongOption())));
      ASSERT_TRUE(
          first.Tap(c.scene + std::string(":Option") + std::to_string(probe.rightOption())));
    }
    ASSERT_TRUE(first.StepUntil([&] { return !first.SceneLoaded(c.scene); }, 10));
    texts = PlayingTexts(first.sent());
  }
  ASSERT_EQ(texts.size(), 10u);

  MathsProbe probe(app, c.scene);
  app.OpenSet(c.setId);
  app.ClearSent();
  const std::string prefix = "_Playing:" + std::string(c.scene) + "_";
  for (const std::string& text : texts) {
    ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
    const auto handler = kHandlers.find(text.substr(prefix.size()));
    ASSERT_NE(handler, kHandlers.end()) << text;
    ASSERT_TRUE(app.StepUntil([&] { return probe.waiting(); })) << text;
    (probe.get()->*handler->second)();
    app.Frame();
  }
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 10));
  EXPECT_EQ(app.doneList(), std::vector<int>{c.setId});
  EXPECT_TRUE(PlayingTexts(app.sent()).empty());
  const Strings clips = app.playedClips();
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "wrong"), 5);
}

// One activity of each program as the child sees it: mid-answer (a wrong option shaking) and
// at its win (the right picture in place, the confetti out).
TEST(MathsChoiceLook, OneActivityOfEachProgramMidAnswerAndAtItsWin) {
  struct Shot {
    const char* name;
    const char* scene;
    int setId;
  };
  const Shot shots[] = {
      {"maths-result", "MathsAddition1", 907},
      {"maths-missing", "MathsSubtraction2", 980},
      {"maths-result-counting", "MathsAddition3", 940},
      {"maths-result-counting-answer", "MathsAddition5", 1030},
      {"maths-missing-counting", "MathsAddition6", 1045},
      {"maths-missing-tinted", "MathsSubtraction9", 1180},
  };
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.scene);
    FixtureApp app;
    MathsProbe probe(app, shot.scene);
    app.OpenSet(shot.setId);
    ASSERT_TRUE(app.StepUntil([&] { return probe.waiting(); }, 15));
    app.Step(0.5);
    ASSERT_TRUE(app.Tap(std::string(shot.scene) + ":Option" + std::to_string(probe.wrongOption())));
    app.Step(0.1);
    EXPECT_TRUE(app.DrawFrame());
    ASSERT_TRUE(app.Tap(std::string(shot.scene) + ":Option" + std::to_string(probe.rightOption())));
    app.Step(0.6);
    EXPECT_TRUE(app.DrawFrame());
  }
}

}  // namespace
}  // namespace lumora
