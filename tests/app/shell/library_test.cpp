/*
 * Opens and leaves the library and checks what it shows and where it leads. Progress is written
 * before a visit, because the counters, bars and daily tiles are checked against the state at
 * opening. Bars, the tab switch and most screen changes run on stepped time, so a test steps just
 * short of or just past a delay before looking. The selected tab carries over from one visit to
 * the next, whereas the bars start again from empty.
 */
#include <gtest/gtest.h>

#include "app/core/day_stamp.h"
#include "app/core/media_speech.h"
#include "app/core/panel_navigation.h"
#include "app/core/progress.h"
#include "app/shell/library_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/support/screen_check.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using Strings = std::vector<std::string>;

class Library : public ::testing::Test {
 protected:
  void SetUp() override {
    // Fixes the day first, since the daily tiles depend on how it compares with the stored done
    // dates.
    SetTodayForTests("2026-12-26");
    app.navigation().SplashScreenFinished();
    app.Frame();
  }
  LibraryManager& library() { return *app.Panel("LibraryPanel")->Get<LibraryManager>(); }
  // The single frame after opening also gives the bars their first step, which the refill check
  // relies on.
  void Visit() {
    app.navigation().OpenLibrary();
    app.Frame();
  }
  void Leave() {
    app.navigation().CloseLibrary();
    app.Frame();
  }
  engine::GameObject* Tile(const std::string& name) {
    return app.Find("Main:Canvas/LibraryPanel/ViewExercises/Content/" + name);
  }
  // Children are reached by position, so reordering a tile's children breaks Counter and Bar; Tile
  // itself looks only on the exercises tab.
  std::string Counter(const std::string& name) {
    return Tile(name)->Child(5)->Child(0)->Get<engine::Text>()->text;
  }
  float Bar(const std::string& name) {
    return Tile(name)->Child(0)->Get<engine::Image>()->fillAmount;
  }
  testing::TestApp app;
};

TEST_F(Library, TheTabIsRememberedAcrossVisits) {
  Visit();
  EXPECT_TRUE(library().selectedExercises);
  EXPECT_TRUE(app.Find("Main:Canvas/LibraryPanel/ViewExercises")->activeSelf());
  EXPECT_EQ(app.navigation().lessonsOrExercisesSelected, "Exercises");
  app.Step(0.3);  // the switch has slid in
  ASSERT_TRUE(app.Tap("Main:Canvas/LibraryPanel/TabSwitch"));
  EXPECT_FALSE(library().selectedExercises);
  EXPECT_TRUE(app.Find("Main:Canvas/LibraryPanel/ViewLessons")->activeSelf());
  EXPECT_EQ(library().buttonLessonsExercises->Get<engine::Image>()->sprite, library().bgButtonLeft);
  Leave();
  Visit();
  EXPECT_FALSE(library().selectedExercises);
  EXPECT_EQ(app.navigation().lessonsOrExercisesSelected, "Lessons");
}

TEST_F(Library, CountersAndBarsShowTheSetsWon) {
  for (int id = 1201; id <= 1230; ++id) app.progress().SetDone(id);  // half of identify animals
  Visit();
  EXPECT_EQ(Counter("IdentifyNouns"), "30 / 255");
  EXPECT_EQ(Counter("Alphabets"), "0 / 136");
  app.Step(51.0 / 60);
  // 30 / 255 is about 0.1176 and the bar moves in steps of 0.01, so it passes 0.11 and stops at
  // about 0.12.
  EXPECT_NEAR(Bar("IdentifyNouns"), 0.12f, 0.011f);  // 30 / 255, passed by at most one step
  EXPECT_FLOAT_EQ(Bar("Alphabets"), 0.0f);           // a target of 0 never writes the bar
  app.Step(2);
  const float full = Bar("IdentifyNouns");
  // Two more seconds must not push the bar further: it stays between the target and about one step
  // above it.
  EXPECT_GE(full, 30.0f / 255);
  EXPECT_LE(full, 30.0f / 255 + 0.011f);
  // Each visit fills again from empty.
  Leave();
  Visit();  // one frame: one step of the bar
  EXPECT_NEAR(Bar("IdentifyNouns"), 0.01f, 1e-4);
}

TEST_F(Library, TheDailyTilesFollowTheirRules) {
  auto greyed = [&](const char* tile) {
    return app.Find(std::string("Main:Canvas/LibraryPanel/") + tile)
        ->Child(0)
        ->Get<engine::Graphic>()
        ->greyed;
  };
  app.progress().assignedTimeIndex = -1;
  app.progress().assignedLessonsLevelsIndex = -1;
  Visit();
  EXPECT_TRUE(greyed("DailyExercises"));
  EXPECT_TRUE(greyed("DailyLessons"));
  Leave();
  app.progress().assignedTimeIndex = 0;
  app.progress()._dailyExercisesDoneDate = "2026-12-26";  // finished today
  app.progress().assignedLessonsCategoryIndex = 0;
  app.progress().assignedLessonsLevelsIndex = 1;
  app.progress()._dailyLessonsDoneDate = "2026-12-25";  // the lesson comes back on a new day
  Visit();
  EXPECT_TRUE(greyed("DailyExercises"));
  EXPECT_FALSE(greyed("DailyLessons"));
  // Category index 0 with level index 1 gives this name, which is worked out by the time the
  // library has opened.
  EXPECT_EQ(app.progress().parentAssignedLessonLevel, "ssanimals");

  // A press of the finished exercises tile shows its popup a quarter second later.
  library().OpenDailyExercises();
  app.Step(0.3);
  EXPECT_TRUE(app.PanelOn("AssignDailyExercisesPopupPanel"));
  EXPECT_EQ(app.navigation()._assignDailyExercisesPopupInfo, "FinishedDailyActivities");
}

TEST_F(Library, EachHandOverReachesItsScreenAndAnnouncesIt) {
  Visit();
  // Sent messages pile up, so the list is emptied before a hand-over and the comparison then
  // covers that one alone.
  app.ClearSent();
  library().OpenCategory("OpenCategoryMathsPanel");
  // 0.45 is still too early and 0.45 + 0.1 = 0.55 is late enough, so the two steps bracket the
  // hand-over.
  app.Step(0.45);
  EXPECT_FALSE(app.PanelOn("CategoryMathsPanel"));
  app.Step(0.1);
  EXPECT_TRUE(app.PanelOn("CategoryMathsPanel"));
  EXPECT_FALSE(app.PanelOn("LibraryPanel"));
  EXPECT_EQ(app.sent(), Strings{"_State:OpenedCategoryMathsPanel"});
  library().CloseCategory("CloseCategoryMathsPanel");  // at once
  EXPECT_TRUE(app.PanelOn("LibraryPanel"));

  app.ClearSent();
  library().OpenAssignDailyActivities();
  app.Step(0.3);
  EXPECT_TRUE(app.PanelOn("AssignCategoryPanel"));
  EXPECT_EQ(app.sent(), Strings{"_State:ClosedLibrary"});
  app.navigation().CloseAssignCategory();
  app.Frame();

  app.ClearSent();
  library().Back();
  app.Step(0.55);
  EXPECT_TRUE(app.PanelOn("HomePanel"));
  EXPECT_FALSE(app.PanelOn("LibraryPanel"));
  EXPECT_EQ(app.sent(), Strings{"_State:ClosedLibrary"});
}

TEST_F(Library, TheVideoLibraryOpensFromTheLessonsTabAndComesBack) {
  Visit();
  library().SelectLessons();
  library().OpenVideoLibrary();
  app.Step(0.55);
  EXPECT_TRUE(app.PanelOn("CategoryPanel"));
  EXPECT_FALSE(app.PanelOn("LibraryPanel"));
  // Unlike the opening, closing changes the panels within the call, so no step is needed.
  app.navigation().CloseVideoLibrary();
  EXPECT_TRUE(app.PanelOn("LibraryPanel"));
  EXPECT_FALSE(app.PanelOn("CategoryPanel"));
}

TEST_F(Library, BothTabsLookReady) {
  testing::SeedDraws(app);
  for (int id : {1201, 1202, 1203, 901, 902, 2701, 2702, 2703, 2704, 1}) app.progress().SetDone(id);
  app.StepUntil([&] { return app.media().downloadedAnimations; }, 60);
  Visit();
  // Gives the filling bars and the sliding tab switch time to move before the picture is compared.
  app.Step(1.5);
  EXPECT_SCREEN(app, "library-ready-exercises");
  library().SelectLessons();
  app.Step(0.3);
  EXPECT_SCREEN(app, "library-ready-lessons");
}

}  // namespace
}  // namespace lumora
