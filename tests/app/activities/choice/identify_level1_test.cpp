#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/activities/choice/identify_scenes.h"
#include "app/store/save_system.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/support/fixture_app.h"
#include "tests/support/screen_check.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using Strings = std::vector<std::string>;
constexpr engine::Color kBlue{0.0f, 0.4901961f, 1.0f, 1.0f};

// Plays an identify-level-1 scene by tapping its pictures by name, in the whole app or on the
// fixture host (App).
template <class App>
class IdentifyPlayOn : public ::testing::Test {
 protected:
  // A child reaches the menus past the splash and the home screen.
  IdentifyPlayOn() {
    if constexpr (requires { app.gm(); }) {
      app.gm().SplashScreenFinished();
      app.gm().CloseHomePanel();
    }
  }
  IdentifyAnimals1* Scene() {
    engine::Scene* s = app.scenes().Get("IdentifyAnimals1");
    return s ? s->FindFirst<IdentifyAnimals1>() : nullptr;
  }
  bool Waiting() {
    IdentifyAnimals1* c = Scene();
    return c && !IdentifyAnimals1::correct && c->option1->Get<engine::BoxCollider2D>()->enabled();
  }
  void WaitForAnswer() {
    ASSERT_TRUE(app.StepUntil([this] { return Waiting(); }));
  }
  int RightOption() {
    const auto& a = Scene()->_activities[static_cast<std::size_t>(Scene()->currentActivity)];
    return a.option1Ans ? 1 : a.option2Ans ? 2 : 3;
  }
  void Tap(int option) { ASSERT_TRUE(app.Tap("IdentifyAnimals1:Option" + std::to_string(option))); }
  // Taps the right picture of every activity left; returns the time of the last tap.
  double PlayToTheEnd() {
    double last = 0;
    WaitForAnswer();
    while (Scene() && Scene()->currentActivity < static_cast<int>(Scene()->_activities.size())) {
      WaitForAnswer();
      Tap(RightOption());
      last = app.now();
      app.StepUntil([this] { return !Waiting(); });
      if (Scene()->currentActivity + 1 == static_cast<int>(Scene()->_activities.size())) break;
      app.StepUntil([this] { return Waiting(); });
    }
    return last;
  }
  App app;
};

// The mechanic on the fixture host; the set's way back through the app in the whole app.
using IdentifyPlay = IdentifyPlayOn<testing::FixtureApp>;
using IdentifyPlayInApp = IdentifyPlayOn<testing::TestApp>;

TEST_F(IdentifyPlayInApp, ASingleSetPlaysThroughIsRecordedOnceAndReturnsToItsMenu) {
  app.OpenSet(1201);
  WaitForAnswer();
  EXPECT_FALSE(app.PanelOn("CategoryIdentifyNounsPanel"));
  EXPECT_FALSE(app.gm().MainCamera->activeSelf());
  ASSERT_EQ(Scene()->_activities.size(), 5u);
  EXPECT_EQ(app.voice().texts(), Strings{Scene()->_activities[0].instruction});
  app.ClearSent();

  const int right = RightOption();
  const int wrong = right == 1 ? 2 : 1;
  Tap(wrong);
  Tap(right);
  EXPECT_EQ(app.sent(),
            (Strings{"_Playing:IdentifyAnimals1_Option" + std::to_string(wrong) + "Wrong",
                     "_Playing:IdentifyAnimals1_Option" + std::to_string(right) + "Correct"}));
  EXPECT_NE(std::find(app.playedClips().begin(), app.playedClips().end(), "wrong"),
            app.playedClips().end());
  app.StepUntil([this] { return Waiting(); });
  EXPECT_EQ(Scene()->indexCounter[0]->Get<engine::SpriteRenderer>()->color, kBlue);

  const double lastTap = PlayToTheEnd();
  const Strings played = app.playedClips();
  Strings praise;
  for (const auto& c : played) {
    if (c == "nice6" || c == "good1" || c == "wellDone4" || c == "wow1" || c == "amazing2" ||
        c == "excellent4") {
      praise.push_back(c);
    }
  }
  EXPECT_EQ(praise, (Strings{"nice6", "good1", "wellDone4", "wow1", "amazing2"}));

  // The win: 2.25 s of the activity's win, then SetWin; the scene unloads 3.5 s after that.
  const double setWinStart = lastTap + 2.25;
  app.Step(setWinStart + 1.0 - app.now());
  EXPECT_TRUE(Scene()->celebrationAnim->activeSelf());
  EXPECT_NE(std::find(app.playedClips().begin(), app.playedClips().end(), "victory"),
            app.playedClips().end());
  app.Step(setWinStart + 3.4 - app.now());
  EXPECT_TRUE(app.SceneLoaded("IdentifyAnimals1"));
  EXPECT_EQ(app.gm().doneSetIds, std::vector<int>{1201});
  EXPECT_EQ(app.gm().inAnimalsDone, 1);
  auto stored = SaveSystem::LoadPlayer(app.gm().PlayerFile());
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->doneSetIds, std::vector<int32_t>{1201});
  app.Step(0.2);
  EXPECT_FALSE(app.SceneLoaded("IdentifyAnimals1"));
  EXPECT_TRUE(app.PanelOn("CategoryIdentifyNounsPanel"));
  EXPECT_TRUE(app.gm().MainCamera->activeSelf());
  EXPECT_TRUE(app.gm().eventSystem->activeSelf());
}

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

TEST_F(IdentifyPlayInApp, BackWhileLeavingLeavesOnce) {
  app.gm().parentAssignedSetIds = {1201, 1202};
  app.gm().assignedTimeIndex = 0;
  app.gm().OpenDailyExercises();
  WaitForAnswer();
  app.ClearSent();
  Scene()->Back();
  app.Step(0.2);
  Scene()->Back();
  app.PressBack();
  app.Step(1.0);
  EXPECT_FALSE(app.SceneLoaded("IdentifyAnimals1"));
  EXPECT_EQ(std::count(app.sent().begin(), app.sent().end(), "_State:OpenedLibrary"), 1);
}

TEST_F(IdentifyPlayInApp, LevelPlayShowsTheFinishPanelWithNextReplayAndHome) {
  app.OpenSet(1201, testing::PlayMode::kLevel);
  const double lastTap = PlayToTheEnd();
  const double setWinStart = lastTap + 2.25;
  app.Step(setWinStart + 2.1 - app.now());
  ASSERT_TRUE(Scene()->finishPanel->activeSelf());
  EXPECT_EQ(app.gm().doneSetIds, std::vector<int>{1201});  // recorded before the panel shows

  // Replay: the dots go grey and activity 0 comes back.
  Scene()->Replay();
  WaitForAnswer();
  EXPECT_EQ(Scene()->currentActivity, 0);
  app.Step(0.5);
  EXPECT_FALSE(Scene()->finishPanel->activeSelf());
  EXPECT_NE(Scene()->indexCounter[0]->Get<engine::SpriteRenderer>()->color, kBlue);

  // Won again, then Next: the scene unloads 1.5 s after the press and the next set opens.
  const double again = PlayToTheEnd();
  app.Step(again + 2.25 + 2.1 - app.now());
  ASSERT_TRUE(Scene()->finishPanel->activeSelf());
  Scene()->Next();
  const double pressed = app.now();
  app.Step(1.4);
  EXPECT_EQ(app.gm().setNumber, 1201);
  app.StepUntil([&] { return app.gm().setNumber == 1202; }, 1.0);
  EXPECT_NEAR(app.now() - pressed, 1.5, 0.05);
  WaitForAnswer();

  // Home: back to the category menu 0.5 s after the press.
  PlayToTheEnd();
  app.StepUntil([this] { return Scene() && Scene()->finishPanel->activeSelf(); });
  Scene()->Home();
  app.Step(0.45);
  EXPECT_FALSE(app.PanelOn("CategoryIdentifyNounsPanel"));
  app.Step(0.1);
  EXPECT_TRUE(app.PanelOn("CategoryIdentifyNounsPanel"));
  EXPECT_FALSE(app.gm().libraryMode);
  EXPECT_EQ(app.gm().doneSetIds, (std::vector<int>{1201, 1202}));
}

TEST_F(IdentifyPlayInApp, ScreensLookAsTheChildSeesThem) {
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
