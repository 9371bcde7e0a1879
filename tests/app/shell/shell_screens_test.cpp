/*
 * Runs the app from its splash video to home and on through the overlays opened from there,
 * checking which panels are on, what they say and when they change. The splash tests let the video
 * play, while the home tests skip it and fix the day. Tests write progress, account or navigation
 * state directly, then act by a tap or a navigation call, step the clock and read the panels back.
 * The order matters: state is written before the screen that shows it is opened, and the steps
 * between leave room for delayed opens and closes.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/caregiver/parent_lock_manager.h"
#include "app/core/account_service.h"
#include "app/core/day_stamp.h"
#include "app/core/media_speech.h"
#include "app/core/panel_navigation.h"
#include "app/core/progress.h"
#include "app/mirror/web_sockets_manager.h"
#include "app/shell/menu_manager.h"
#include "engine/core/test_hooks.h"
#include "engine/settings/settings.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"
#include "tests/support/child.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using Strings = std::vector<std::string>;

std::string TextAt(testing::TestApp& app, const std::string& path) {
  engine::GameObject* go = app.Find("Main:Canvas/" + path);
  auto* t = go ? go->Get<engine::Text>() : nullptr;
  return t ? t->text : "<none>";
}

// The grey look is read from the tile's first child, so that child must stay a graphic and stay
// first.
bool Greyed(testing::TestApp& app) {
  engine::GameObject* tile = app.Find("Main:Canvas/HomePanel/DailyActivities");
  return tile->Child(0)->Get<engine::Graphic>()->greyed;
}

TEST(Splash, HomeAppearsOnlyWhenTheSplashVideoEnds) {
  testing::TestApp app;
  auto* video = app.Find("Main:Canvas/SplashScreenPanel/Video")->Get<engine::VideoPlayer>();
  ASSERT_TRUE(video);
  // Well into the video (its fifth picture of eight), everything else is ready long since.
  ASSERT_TRUE(app.StepUntil([&] { return video->frame() >= 4; }, 6));
  EXPECT_TRUE(app.PanelOn("SplashScreenPanel"));
  EXPECT_FALSE(app.PanelOn("HomePanel"));
  int ends = 0;
  video->loopPointReached.AddListener([&] { ++ends; });
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("HomePanel"); }, 6));
  // The listener was added midway through the video, so a count of one shows that the end was
  // announced once by the time home came on.
  EXPECT_FALSE(app.PanelOn("SplashScreenPanel"));
  EXPECT_EQ(ends, 1);
}

// A child presses where the Today tile is about to appear, while the splash still plays, and
// lets go once home shows: home takes no press made before it was on screen, and a fresh tap
// on the same tile works. The late press comes while the frame that opens home is being made,
// as when that first, slow frame of home keeps the splash on screen a moment longer.
TEST(Splash, APressMadeOnTheSplashOpensNothingOnHome) {
  for (const bool asTheSplashEnds : {false, true}) {
    SCOPED_TRACE(asTheSplashEnds ? "pressed as the splash ends" : "pressed early in the splash");
    testing::TestApp app;
    testing::Child child(app);
    engine::GameObject* video = app.Find("Main:Canvas/SplashScreenPanel/Video");
    // Taken while the splash is up and kept, so that the press and the later release land on the
    // same point.
    const engine::Vec2 at = *app.ScreenPointOf(*video);
    if (asTheSplashEnds) {
      video->Get<engine::VideoPlayer>()->loopPointReached.AddListener([&] { app.PointerDown(at); });
    } else {
      ASSERT_TRUE(child.Press("SplashScreenPanel/Video"));
    }
    child.ReachHome();
    app.Step(0.5);
    app.PointerUp(at);
    // Longer than the quarter second the daily button waits before it acts, so a press wrongly
    // taken by home would have opened its panel by now.
    app.Step(1.0);
    EXPECT_FALSE(app.PanelOn("AssignDailyExercisesPopupPanel"));
    EXPECT_FALSE(app.PanelOn("LibraryPanel"));
    EXPECT_FALSE(app.PanelOn("ParentCornerPanel"));
    ASSERT_TRUE(child.Tap("HomePanel/DailyActivities"));
    EXPECT_TRUE(app.StepUntil([&] { return app.PanelOn("AssignDailyExercisesPopupPanel"); }, 2));
  }
}

// The app on its home screen, past the splash.
class Home : public ::testing::Test {
 protected:
  void SetUp() override {
    // The done dates in these tests are written against this fixed day, so "today" and "yesterday"
    // hold whenever the tests run.
    SetTodayForTests("2026-12-26");
    app.navigation().SplashScreenFinished();
    app.Frame();
  }
  // Closes and reopens home, so that it takes in progress fields a test has just changed.
  void ReshowHome() {
    app.navigation().CloseHomePanel();
    app.navigation().OpenHomePanel();
  }
  testing::TestApp app;
};

TEST_F(Home, TheDailyTileFollowsTheAssignmentThePlanAndTheDay) {
  struct Case {
    const char* name;
    int timeIndex;
    std::vector<int> plan;
    std::string doneDate;
    bool open;
    const char* pressKey;  // nullptr: the plan runs
  };
  const Case cases[] = {
      {"no amount assigned", -1, {}, "", false, "AssignDailyExercises"},
      {"plan finished today", 0, {}, "2026-12-26", false, "FinishedDailyActivities"},
      {"plan left from yesterday", 0, {1201, 1202}, "2026-12-25", true, nullptr},
  };
  // The cases share one app, so each writes all three fields and none leans on the one before.
  // With time index 0, an empty plan done today greys the tile, while two sets left from yesterday
  // keep it open.
  for (const Case& c : cases) {
    app.progress().assignedTimeIndex = c.timeIndex;
    app.progress().parentAssignedSetIds = c.plan;
    app.progress()._dailyExercisesDoneDate = c.doneDate;
    ReshowHome();
    EXPECT_EQ(Greyed(app), !c.open) << c.name;
  }
  // Empty plan, last played yesterday: a new plan is drawn when home shows.
  app.progress().assignedCategoryIndex = 4;
  app.progress().assignedLevelsIndices = {0};
  app.progress().assignedTimeIndex = 1;
  // The last case left two sets in the plan. Without this clearing, the count of two below could
  // be those old ones and would not show that a new plan was drawn.
  app.progress().parentAssignedSetIds.clear();
  app.progress()._dailyExercisesDoneDate = "2026-12-25";
  ReshowHome();
  EXPECT_FALSE(Greyed(app));
  EXPECT_EQ(app.progress().parentAssignedSetIds.size(), 2u);
}

TEST_F(Home, TheDailyButtonShowsItsPopupOrStartsThePlanAQuarterSecondLater) {
  app.progress().assignedTimeIndex = -1;
  ASSERT_TRUE(app.Tap("Main:Canvas/HomePanel/DailyActivities"));
  // The two steps stand on either side of the quarter second: at 0.2 the popup is still off, at
  // 0.3 it is on.
  app.Step(0.2);
  EXPECT_FALSE(app.PanelOn("AssignDailyExercisesPopupPanel"));
  app.Step(0.1);
  EXPECT_TRUE(app.PanelOn("AssignDailyExercisesPopupPanel"));
  EXPECT_EQ(app.navigation()._assignDailyExercisesPopupInfo, "AssignDailyExercises");
  app.Step(0.6);
  EXPECT_EQ(TextAt(app, "AssignDailyExercisesPopupPanel/Card/InfoText"),
            "Assign daily exercises in the caregiver section");

  app.navigation()._assignDailyExercisesPopupInfo = "FinishedDailyActivities";
  app.progress().assignedTimeIndex = 0;
  app.progress()._dailyExercisesDoneDate = "2026-12-26";
  app.navigation().CloseAssignDailyActivitiesPopupPanel("AssignDailyExercises");
  // Waits out the close before reopening. An overlay opened again within half a second of its
  // close can be switched off by that earlier close.
  app.Step(0.6);
  app.navigation().OpenAssignDailyExercisesPopupPanel();
  app.Step(0.6);
  EXPECT_EQ(TextAt(app, "AssignDailyExercisesPopupPanel/Card/InfoText"),
            "Finished today's exercises. Try a few lessons now.");
}

TEST_F(Home, TheMenuShowsTheLoginState) {
  app.navigation().OpenMenu();
  app.Step(0.6);
  EXPECT_EQ(TextAt(app, "MenuPanel/Card/LoginLogout/Caption"), "Login");
  EXPECT_EQ(TextAt(app, "MenuPanel/Card/Email"), "");
  EXPECT_FALSE(app.Find("Main:Canvas/MenuPanel/Card/DeleteAccount")->activeSelf());
  app.navigation().CloseMenu();
  app.Step(0.6);
  User user;
  user.email = "grownup@example.org";
  // Sets the user directly, with no login, while the menu is closed; the next opening shows the
  // new state.
  app.account().currentUser = user;
  app.navigation().OpenMenu();
  app.Step(0.6);
  EXPECT_EQ(TextAt(app, "MenuPanel/Card/LoginLogout/Caption"), "Logout");
  EXPECT_EQ(TextAt(app, "MenuPanel/Card/Email"), "grownup@example.org");
  EXPECT_TRUE(app.Find("Main:Canvas/MenuPanel/Card/DeleteAccount")->activeSelf());
  // Logging out closes the menu and opens no login panel.
  app.account().MenuLoginLogout();
  app.Step(0.6);
  EXPECT_FALSE(app.account().currentUser);
  EXPECT_FALSE(app.PanelOn("MenuPanel"));
  EXPECT_FALSE(app.PanelOn("LoginPanel"));
}

TEST_F(Home, ThePopupsSayTheirTexts) {
  // The expected text is built from the app's own settings, so a changed contact address or number
  // needs no change here.
  const engine::Settings& s = app.engine().service<engine::Settings>();
  app.navigation().OpenMenu();
  app.Step(0.6);
  ASSERT_TRUE(app.Tap("Main:Canvas/MenuPanel/Card/Contact"));
  app.Step(0.6);
  EXPECT_FALSE(app.PanelOn("MenuPanel"));  // the contact popup closes the menu first
  EXPECT_EQ(TextAt(app, "PopupPanel/Card/InfoText"),
            "For any queries or information, write to us at <br>" + s.contactEmail +
                " or WhatsApp <br>" + s.contactPhone);
  app.navigation().ClosePopupPanel("ContactUs");
  app.Frame();
  EXPECT_TRUE(app.PanelOn("MenuPanel"));  // and closing it reopens the menu at once
  app.Step(0.6);
  EXPECT_EQ(app.navigation().popupInfo, "");

  // The same key is given twice, in the field and as the argument, and the field is set before the
  // panel opens.
  app.navigation().popupInfo = "AccountDeleted";
  app.navigation().OpenPopupPanel("AccountDeleted");
  app.Frame();
  EXPECT_EQ(TextAt(app, "PopupPanel/Card/InfoText"),
            "Account deleted successfully. Thank you for using Lumora");
}

TEST_F(Home, AnOverlayReopenedWithinHalfASecondOfItsCloseGoesOff) {
  app.navigation().OpenMenu();
  app.Step(0.6);
  // Drops the messages sent by opening the menu, so the list compared below holds only what the
  // close sends.
  app.ClearSent();
  app.navigation().CloseMenu();
  EXPECT_EQ(app.sent(), Strings{"_State:ClosedMenu"});
  EXPECT_EQ(app.mirror()._state, "_State:ClosedMenu");
  app.Step(0.2);
  app.navigation().OpenMenu();
  // Counted from the close, this is 0.2 + 0.25 = 0.45 seconds, just before the delayed switch-off.
  // The next step reaches 0.55, and the reopened menu is gone.
  app.Step(0.25);
  EXPECT_TRUE(app.PanelOn("MenuPanel"));
  app.Step(0.1);
  EXPECT_FALSE(app.PanelOn("MenuPanel"));
}

TEST_F(Home, TheBackKeyReachesOnlyTheTopmostScreen) {
  app.navigation().OpenMenu();
  app.Step(0.6);
  ASSERT_TRUE(app.StepUntil([&] { return !app.media().penguinWaveAnimation.empty(); }, 30));
  app.PressBack();
  app.Frame();
  EXPECT_FALSE(app.engine().quitRequested());  // the menu closes; home stays
  app.Step(0.6);
  EXPECT_FALSE(app.PanelOn("MenuPanel"));
  // With the library open, only the lack of a quit is checked after the back key. The library is
  // then closed by a call, so home is surely on top for the last press.
  app.navigation().OpenLibrary();
  app.PressBack();
  app.Frame();
  EXPECT_FALSE(app.engine().quitRequested());
  app.navigation().CloseLibrary();
  app.PressBack();
  app.Frame();
  EXPECT_TRUE(app.engine().quitRequested());  // home on top: the app quits
}

TEST_F(Home, TheGateAsksAgainOnAWrongAnswerAndOpensTheServicesOnARightOne) {
  // Must come before the gate opens, since the sum and the wrong options are drawn from these
  // generators.
  engine::TestHooks::ResetAll();  // seeded generators
  app.navigation().OpenParentsCorner();
  // Says what a right answer opens. It is set before the gate is shown and is empty again once the
  // services are open.
  app.navigation().parentLockInfo = "PermissionOpenServices";
  app.navigation().OpenParentLock();
  app.Frame();
  auto* gate = app.Find("Main:Canvas/ParentLockPanel")->Get<ParentLockManager>();
  EXPECT_EQ(gate->ans, gate->question1 + gate->question2);
  // The three options must differ, or a tap on a wrong one could carry the right number.
  EXPECT_NE(gate->opt2, gate->ans);
  EXPECT_NE(gate->opt3, gate->ans);
  EXPECT_NE(gate->opt3, gate->opt2);
  const int first = gate->ans;
  ASSERT_TRUE(app.Tap("Main:Canvas/ParentLockPanel/Card/Option2"));
  app.Step(0.6);
  EXPECT_TRUE(app.PanelOn("ParentLockPanel"));
  EXPECT_TRUE(gate->ans != first || gate->question1 != 0);
  // After the wrong answer, the text must match the gate's present numbers, so the sum shown and
  // the one checked stay together.
  EXPECT_EQ(TextAt(app, "ParentLockPanel/Card/Question"),
            std::to_string(gate->question1) + " + " + std::to_string(gate->question2) + " =");
  ASSERT_TRUE(app.Tap("Main:Canvas/ParentLockPanel/Card/Answer"));
  app.Step(0.6);
  EXPECT_TRUE(app.PanelOn("ServicesPanel"));
  EXPECT_FALSE(app.PanelOn("ParentCornerPanel"));
  EXPECT_EQ(app.navigation().parentLockInfo, "");
  // The services are already on after the first 0.6 seconds; the gate's own panel is given another
  // 0.6 to go off.
  app.Step(0.6);
  EXPECT_FALSE(app.PanelOn("ParentLockPanel"));
}

TEST_F(Home, ScreensLookAsAParentFirstSeesThem) {
  ASSERT_TRUE(app.StepUntil([&] { return app.media().downloadedAnimations; }, 60));
  app.Step(0.5);
  EXPECT_TRUE(app.DrawFrame());
  app.navigation().OpenMenu();
  app.Step(0.8);
  EXPECT_TRUE(app.DrawFrame());
  app.navigation().popupInfo = "ContactUs";
  app.navigation().OpenPopupPanel("ContactUs");
  app.Step(0.8);
  EXPECT_TRUE(app.DrawFrame());
  app.navigation().ClosePopupPanel("ContactUs");
  // Closing the contact popup brings the menu back, so the menu has to be closed after it.
  app.navigation().CloseMenu();
  app.Step(0.8);
  app.navigation().OpenHowToUseThisApp();
  app.Step(0.8);
  EXPECT_TRUE(app.DrawFrame());
  app.navigation().CloseHowToUseThisApp();
  app.Step(0.8);
  app.navigation().OpenParentsCorner();
  app.Step(0.6);
  EXPECT_TRUE(app.DrawFrame());
  app.navigation().parentLockInfo = "PermissionOpenServices";
  app.navigation().OpenParentLock();
  app.Step(0.8);
  EXPECT_TRUE(app.DrawFrame());
}

}  // namespace
}  // namespace lumora
