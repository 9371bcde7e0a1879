#include <gtest/gtest.h>

#include <string>

#include "app/activities/choice/identify_scenes.h"
#include "tests/app/activities/choice/choice_play.h"
#include "tests/support/fixture_app.h"
#include "tests/support/screen_check.h"

namespace lumora {
namespace {

// The mechanic on the fixture host; the set's way back through the app is in the whole app.
using IdentifyPlay = testing::IdentifyPlayOn<testing::FixtureApp>;

TEST_F(IdentifyPlay, TapsDuringTheWinAndAfterTheLastActivityDoNothing) {
  app.OpenSet(1205);
  WaitForAnswer();
  Tap(RightOption());
  app.ClearSent();
  Tap(1);  // during the win: the answer gate is shut
  Tap(2);
  EXPECT_TRUE(app.sent().empty());
  PlayToTheEnd();
  app.Step(2.3);  // the last activity's win is over: the set is won
  app.ClearSent();
  const auto spoken = app.voice().texts().size();
  Tap(1);
  Scene()->Option1Correct();  // a replay past the last activity
  Scene()->Speaker();
  EXPECT_TRUE(app.sent().empty());
  EXPECT_EQ(app.voice().texts().size(), spoken);
  EXPECT_EQ(Scene()->currentActivity, 5);
}

TEST_F(IdentifyPlay, ReplayedAnswersActOnlyWhileTheActivityWaitsAndSendNothing) {
  app.OpenSet(1210);
  WaitForAnswer();
  app.ClearSent();
  const int right = RightOption();
  const int wrong = right == 3 ? 1 : 3;
  const engine::Vec3 rest = Scene()->option1->transform().position();
  Scene()->Option1Wrong();
  app.Step(0.1);
  EXPECT_NE(Scene()->option1->transform().position(), rest);  // it shakes
  // A replayed right answer is trusted, even on a picture whose flag is false.
  if (wrong == 3)
    Scene()->Option3Correct();
  else
    Scene()->Option1Correct();
  EXPECT_TRUE(IdentifyAnimals1::correct);
  EXPECT_EQ(Scene()->currentActivity, 0);
  Scene()->Option2Correct();  // during the win: ignored
  app.StepUntil([this] { return Waiting(); });
  EXPECT_EQ(Scene()->currentActivity, 1);
  EXPECT_TRUE(app.sent().empty());
}

TEST_F(IdentifyPlay, ScreensLookAsTheChildSeesThem) {
  testing::SeedDraws(app);
  app.OpenSet(1203);
  WaitForAnswer();
  app.Step(0.5);
  EXPECT_SCREEN(app, "identify-showing");
  const int right = RightOption();
  Tap(right == 1 ? 2 : 1);
  app.Step(0.08);
  EXPECT_SCREEN(app, "identify-wrong");
  PlayToTheEnd();
  app.StepUntil([this] { return Scene() && Scene()->celebrationAnim->activeSelf(); });
  app.Step(0.6);
  EXPECT_SCREEN(app, "identify-celebration");

  app.Step(4);
  app.OpenSet(1201, testing::PlayMode::kLevel);
  PlayToTheEnd();
  app.StepUntil([this] { return Scene() && Scene()->finishPanel->activeSelf(); });
  app.Step(0.6);
  EXPECT_SCREEN(app, "identify-finish-panel");
}

}  // namespace
}  // namespace lumora
