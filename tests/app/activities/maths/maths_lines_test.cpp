#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/activities/maths/maths_line_scenes.h"
#include "tests/app/activities/lines/line_scene_play.h"
#include "tests/app/activities/maths/maths_play.h"
#include "tests/support/fixture_app.h"

namespace lumora {
namespace {

using testing::Board;
using testing::Child;
using testing::FixtureApp;
using testing::kLinesScenes;
using testing::LinePlay;
using testing::LinesCase;

// The line scenes on the fixture host.
class MathsLinesScene : public ::testing::TestWithParam<LinesCase> {
 protected:
  FixtureApp app;
  Child child{app};
};

INSTANTIATE_TEST_SUITE_P(SixScenes, MathsLinesScene, ::testing::ValuesIn(kLinesScenes),
                         [](const auto& info) { return std::string(info.param.scene); });

// The scene's first set ID plays its first list, the fifteenth its last, and an ID of another
// scene its first.
TEST_P(MathsLinesScene, ASetIdOutsideTheFifteenPlaysTheFirstSet) {
  const LinesCase& c = GetParam();
  const struct {
    int setId;
    int list;
  } cases[] = {{c.first, 0}, {c.first + 14, 14}, {901, 0}, {c.first + 15, 0}};
  for (const auto& t : cases) {
    SCOPED_TRACE(t.setId);
    app.host().setNumber = t.setId;
    app.scenes().LoadAdditive(c.scene);
    LinePlay play(app, child, c.scene);
    ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
    auto* scene = static_cast<MathsLines*>(play.get());
    const auto& want = scene->sets.lists[static_cast<std::size_t>(t.list)];
    ASSERT_EQ(scene->ActivityCount(), 5);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(scene->_activities[static_cast<std::size_t>(i)].keys,
                want[static_cast<std::size_t>(i)].keys);
    }
    scene->Back();
    ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }));
  }
}

// On a 4:3 screen both columns' places move in by the resolution factor and the containers
// shrink with their pictures, so every sum and result is on screen and the set plays through.
TEST(MathsLinesScreen, OptionPosAnsIsScaledWithOptionPosQues) {
  FixtureApp app({1440, 1080});
  Child child(app);
  app.OpenSet(1144);
  LinePlay play(app, child, "MathsAddition10");
  ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
  const float f = 0.75f;
  const float column[] = {-4.6f, 4.9f};
  for (int list = 0; list < 2; ++list) {
    for (const auto& p : play.m().places[static_cast<std::size_t>(list)]) {
      EXPECT_NEAR(p.x, column[list] * f, 1e-4f);
    }
  }
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(play.m().Question(k)->transform().localScale().x, f, 1e-5f);
    EXPECT_NEAR(play.m().Answer(k)->transform().localScale().x, f, 1e-5f);
  }
  // A picture on a container keeps its own scale: the container's shrinks it once.
  Board board(app, "MathsAddition10");
  EXPECT_NEAR(board.Object("Answer1/Answer1a")->transform().localScale().x, 0.4f, 1e-5f);
  for (int i = 0; i < 5; ++i) ASSERT_NO_FATAL_FAILURE(play.PlayActivity());
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded("MathsAddition10"); }, 15));
  EXPECT_EQ(app.doneList(), std::vector<int>{1144});
}

// A picture that does not load in a later activity stays as the last win left it (faded out);
// the lines are drawn and the activity is won all the same.
TEST(MathsLinesPictures, AFailedPictureInALaterActivityStaysOutAndTheActivityIsWon) {
  FixtureApp app;
  Child child(app);
  app.OpenSet(1006);
  LinePlay play(app, child, "MathsSubtraction4");
  ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
  auto* scene = static_cast<MathsLines*>(play.get());
  scene->_activities[1].keys[4] = "no_such_picture";  // question2b of the second activity
  Board board(app, "MathsSubtraction4");
  const std::string before = board.Key("Question2/Question2b");
  ASSERT_NO_FATAL_FAILURE(play.PlayActivity());
  app.Step(0.6);
  EXPECT_EQ(scene->currentActivity, 1);
  EXPECT_EQ(board.Key("Question2/Question2b"), before);
  EXPECT_FLOAT_EQ(board.Alpha("Question2/Question2b"), 0);
  EXPECT_FLOAT_EQ(board.Alpha("Question2/Question2a"), 1);
  for (int k = 0; k < 3; ++k) play.Join(k, k == 2);
  ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
  EXPECT_EQ(scene->currentActivity, 2);
}

struct ReplayCase {
  const char* text;
  bool taken;
};

// The peer's texts reach the handlers only when they read whole: a point that is not two
// finite numbers, a line the scene lacks, another class's name or a text that is only close
// draws nothing. An End of a line with no length does nothing; a Discard plays one wrong clip
// per text, also on a finished line, which stays finished.
TEST(MathsLinesReplay, OnlyWholeTextsReachTheHandlers) {
  FixtureApp app;
  Child child(app);
  app.OpenSet(1053);
  LinePlay play(app, child, "MathsAddition7");
  ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
  LineMatcher& m = play.m();
  app.ClearSent();
  const ReplayCase cases[] = {
      {"_Playing:MathsAddition7_Line2Start:1,5;2", false},
      {"_Playing:MathsAddition7_Line2Start:1,5,2,5", true},  // a decimal comma reads as 1 and 5
      {"_Playing:MathsAddition7_Line2Draw:-inf,1", false},
      {"_Playing:MathsAddition7_Line2Draw:1.5.1,2", false},
      {"_Playing:MathsAddition70_Line2Draw:1,2", false},
      {"_Playing:MathsSubtraction7_Line2Draw:1,2", false},
      {"_Playing:MathsAddition7_Line4Draw:1,2", false},
      {"_Playing:MathsAddition7_Line2End", true},  // no length yet: nothing
      {"_Playing:MathsAddition7_Line2Draw:-2.5,0.3333333", true},
  };
  for (const ReplayCase& c : cases) {
    SCOPED_TRACE(c.text);
    const engine::Vec3 before = m.Point(1, 1);
    app.mirror().ReceivedThisMessage(c.text);
    if (!c.taken) {
      EXPECT_EQ(m.Point(1, 1), before);
    }
    EXPECT_FALSE(m.Finished(1));
  }
  EXPECT_EQ(m.Point(1, 0), (engine::Vec3{1, 5, 0}));
  EXPECT_EQ(m.Point(1, 1), (engine::Vec3{-2.5f, 0.3333333f, 0}));
  app.mirror().ReceivedThisMessage("_Playing:MathsAddition7_Line2End");
  EXPECT_TRUE(m.Finished(1));
  const auto wrong = [&] {
    const auto clips = app.playedClips();
    return std::count(clips.begin(), clips.end(), "wrong");
  };
  const long clips = wrong();
  for (int i = 0; i < 2; ++i) {
    app.mirror().ReceivedThisMessage("_Playing:MathsAddition7_Line2Discard");
  }
  app.mirror().ReceivedThisMessage("_Playing:MathsAddition7_Line1Discard");
  EXPECT_EQ(wrong(), clips + 3);
  EXPECT_TRUE(m.Finished(1));
  EXPECT_NE(m.Point(1, 1), (engine::Vec3{0, 0, 0}));
  EXPECT_TRUE(app.sent().empty());  // handlers send nothing
}

}  // namespace
}  // namespace lumora
