#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/activities/choice/identify_scenes.h"
#include "app/activities/choice/yes_no_choice.h"
#include "app/activities/choice/yes_no_scenes.h"
#include "engine/ui/text.h"
#include "engine/world2d/box_collider_2d.h"
#include "tests/app/activities/choice/choice_play.h"
#include "tests/support/fixture_app.h"

namespace lumora {
namespace {

using testing::ChoicePlay;
using testing::Count;
using testing::FixtureApp;
using testing::Probe;
using Strings = std::vector<std::string>;

class YesNoPlay : public ::testing::Test {
 protected:
  YesNo2& c() { return *probe.get(); }
  void Open(int setId) {
    play.OpenSingle(probe, setId);
    play.WaitForAnswer();
  }
  // The handler that replays a right or a wrong tap on the current activity.
  void Received(bool right) {
    const bool yesIsRight = probe.activity().yes;
    if (right == yesIsRight) {
      right ? c().YesCorrect() : c().YesWrong();
    } else {
      right ? c().NoCorrect() : c().NoWrong();
    }
  }

  FixtureApp app;
  ChoicePlay play{app};
  Probe<YesNo2> probe{app};
};

TEST_F(YesNoPlay, AReceivedAnswerWinsTheActivityAndSendsNothing) {
  Open(2730);
  app.ClearSent();
  ASSERT_TRUE(c().questionText->gameObject().activeSelf());
  EXPECT_EQ(c().questionText->text, probe.instruction(0));

  // A received wrong answer shakes its button and sounds, and sends nothing.
  const engine::GameObject* wrongButton = probe.activity().yes ? c().no : c().yes;
  const engine::Vec3 rest = wrongButton->transform().position();
  Received(false);
  app.Step(0.1);
  EXPECT_NE(wrongButton->transform().position(), rest);
  EXPECT_EQ(Count(app.playedClips(), "wrong"), 1);

  // A received right answer wins; a second one during the win is not taken.
  Received(true);
  EXPECT_TRUE(YesNo2::correct);
  EXPECT_EQ(Count(app.playedClips(), "activityWin"), 1);
  c().YesCorrect();
  c().NoCorrect();
  app.Step(1.0);
  EXPECT_FALSE(c().questionText->gameObject().activeSelf());  // hidden while the win runs
  play.WaitForAnswer();
  EXPECT_EQ(c().currentActivity, 1);
  EXPECT_EQ(Count(app.playedClips(), "activityWin"), 1);

  // Behind the open instruction panel a received answer still wins: the peer steers. A tap
  // there does nothing.
  c().OpenInstruction();
  app.Step(0.3);
  Received(true);
  EXPECT_EQ(Count(app.playedClips(), "activityWin"), 2);
  EXPECT_TRUE(app.sent().empty());
}

// A fresh scene takes no answer until its first activity's display has ended, so a tap in that
// display can never win and then be reopened by the display's last step.
template <class T>
void AnswersWaitForTheFirstDisplayToEnd(int setId) {
  FixtureApp app;
  ChoicePlay play(app);
  Probe<T> probe(app);
  T::correct = false;  // as the app starts, or after a run whose display had ended
  play.OpenSingle(probe, setId);
  auto collider = [&] {
    if constexpr (requires { &T::YesCorrect; }) {
      return probe.get()->yes->template Get<engine::BoxCollider2D>();
    } else {
      return probe.get()->option1->template Get<engine::BoxCollider2D>();
    }
  };
  ASSERT_TRUE(app.StepUntil([&] { return probe.loaded() && collider()->enabled(); }));
  app.ClearSent();
  play.Tap(probe.rightAnswers().front());  // in the display's last 0.25 s
  EXPECT_TRUE(app.sent().empty()) << T::kSceneName;
  play.WaitForAnswer();
  play.Tap(probe.rightAnswers().front());
  EXPECT_EQ(app.sent().size(), 1u) << T::kSceneName;
  ASSERT_TRUE(app.StepUntil([&] { return probe.currentActivity() == 1; }));
  EXPECT_TRUE(T::correct) << T::kSceneName << ": the next display is still under way";
}

TEST(SingleAnswerChoice, AnswersWaitForTheFirstDisplayToEnd) {
  AnswersWaitForTheFirstDisplayToEnd<YesNo1>(2701);
  AnswersWaitForTheFirstDisplayToEnd<IdentifyToys1>(1411);
}

}  // namespace
}  // namespace lumora
