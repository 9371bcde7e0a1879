/*
 * Checks how lessons open, close and fall back when their scene does not load, both from the
 * library and from the parents' corner. An open call changes the panels and flags at once, and the
 * scene itself is there after the next app.Frame(), so the tests look at each stage in turn.
 * DailyLessons shares one fixture that starts at the library. CornerLessons runs the same two
 * tests for each lesson in its table, and each test builds its own app because the scene has to be
 * supplied, whole or broken, before the lesson is opened.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/core/game_manager.h"
#include "engine/json/json_fields.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::TestApp;
using Strings = std::vector<std::string>;

// The main scene at the library, with the slideshow and good-manners scenes stood in.
class DailyLessons : public ::testing::Test {
 protected:
  // The messages sent on the way to the library are cleared last, so that tests can compare the
  // whole sent list with what they caused themselves.
  DailyLessons() {
    app.StandInScene("Slideshow");
    app.StandInScene("GoodMannersHabits");
    app.gm().SplashScreenFinished();
    app.gm().OpenLibrary();
    app.ClearSent();
  }
  GameManager& gm() { return app.gm(); }
  TestApp app;
};

struct KeywordCase {
  const char* assigned;
  const char* scene;  // nullptr: nothing opens
  // The value expected in slideshowCategory or goodMannersHabitsCategory, depending on the scene;
  // the other one must be empty.
  const char* category;
};

// White space is dropped anywhere in the keyword, so " ss anim\tals \n" is read as "ssanimals" and
// opens the animals slideshow. Letter case is kept, so "SSANIMALS" matches nothing. The category
// is not simply the rest of the keyword: "ssbodyparts" gives "bodyParts" and "gmlevel3" gives
// "gmhlevel3", which is itself no keyword.
TEST_F(DailyLessons, KeywordsIgnoreSpacingKeepCaseAndOpenTheirLesson) {
  const KeywordCase cases[] = {
      {" ss anim\tals \n", "Slideshow", "animals"},
      {"ssbodyparts", "Slideshow", "bodyParts"},
      {"ssvehicles", "Slideshow", "vehicles"},
      {"gmlevel3", "GoodMannersHabits", "gmhlevel3"},
      {"gm level 1", "GoodMannersHabits", "gmhlevel1"},
      {"SSANIMALS", nullptr, ""},
      {"ssBodyParts", nullptr, ""},
      {"gmhlevel3", nullptr, ""},
      {"ssanimal", nullptr, ""},
      {"", nullptr, ""},
  };
  // The rows share one app and run in order, so a category or mode left over from one lesson fails
  // the next row.
  for (const KeywordCase& c : cases) {
    SCOPED_TRACE(c.assigned);
    gm().parentAssignedLessonLevel = c.assigned;
    gm().OpenDailyLessons();
    const bool slideshow = c.scene && std::string(c.scene) == "Slideshow";
    EXPECT_EQ(gm()._dailyLessonsMode, c.scene != nullptr);
    EXPECT_EQ(gm().slideshowCategory, slideshow ? c.category : "");
    EXPECT_EQ(gm().goodMannersHabitsCategory, c.scene && !slideshow ? c.category : "");
    // A daily lesson keeps the main canvas on, unlike the corner lessons below.
    EXPECT_TRUE(gm().mainCanvas->activeSelf());
    app.Frame();
    if (!c.scene) {
      // The frame has run by now, so a scene that was wrongly requested would be counted here
      // beside the main one.
      EXPECT_EQ(app.scenes().scenes().size(), 1u);
      continue;
    }
    EXPECT_TRUE(app.SceneLoaded(c.scene));
    // The daily lesson returns to the library, not to its menu, and leaves its mode.
    app.ClearSent();
    if (slideshow) {
      gm().CloseSlideshow(c.scene);
    } else {
      gm().CloseGoodMannersHabits(c.scene);
    }
    app.Frame();
    EXPECT_FALSE(gm()._dailyLessonsMode);
    EXPECT_TRUE(app.PanelOn("LibraryPanel"));
    EXPECT_FALSE(app.PanelOn("CategorySlideShowPanel"));
    EXPECT_FALSE(app.PanelOn("CategoryGoodMannersHabitsPanel"));
    EXPECT_EQ(app.sent(), Strings{"_State:OpenedLibrary"});
    EXPECT_FALSE(app.SceneLoaded(c.scene));
  }
}

TEST_F(DailyLessons, ADailyLessonThatDoesNotLoadReturnsToTheLibrary) {
  app.scenes().ProvideScene("Slideshow", engine::Json::parse(R"({"objects": 5})"));
  gm().parentAssignedLessonLevel = "ssfruits";
  gm().OpenDailyLessons();
  // The library is hidden as soon as the lesson is asked for, before it is known whether the scene
  // loads. The frame below finds the failure and has to undo this.
  EXPECT_FALSE(app.PanelOn("LibraryPanel"));
  app.Frame();
  EXPECT_TRUE(app.PanelOn("LibraryPanel"));
  EXPECT_FALSE(gm()._dailyLessonsMode);
  EXPECT_TRUE(gm().eventSystem->activeSelf());
  EXPECT_EQ(gm().slideshowCategory, "");
}

TEST_F(DailyLessons, NoDailyLessonOpensWhileASetIsOpenAndTheModeStaysOff) {
  app.StandInScene("IdentifyAnimals1");
  gm().singleSetMode = true;
  gm().OpenSetSingleMode(1201, "identifynouns");
  app.Frame();
  gm().parentAssignedLessonLevel = "ssfruits";
  gm().OpenDailyLessons();
  app.Frame();
  EXPECT_FALSE(gm()._dailyLessonsMode);
  EXPECT_FALSE(app.SceneLoaded("Slideshow"));
  // The refused lesson must not leave its category behind either.
  EXPECT_EQ(gm().slideshowCategory, "");
}

TEST_F(DailyLessons, ALessonCloseRunsOnceAndASetCannotOpenOverALesson) {
  gm().OpenCategorySlideshowPanel();
  gm().OpenSlideshow("fruits");
  app.Frame();
  gm().OpenSetSingleMode(1201, "identifynouns");  // ignored: the lesson is open
  EXPECT_NE(gm().setNumber, 1201);
  gm().CloseSlideshow("Slideshow");
  gm().CloseCategorySlideshowPanel();  // the child backs out of the menu
  // The first close has already led back to the menu, which was then left for the library. If this
  // one ran too, the menu would come up again over the library.
  gm().CloseSlideshow("Slideshow");    // a stray second close
  app.Frame();
  EXPECT_FALSE(app.PanelOn("CategorySlideShowPanel"));
  EXPECT_TRUE(app.PanelOn("LibraryPanel"));
}

TEST_F(DailyLessons, TheHelpersOfTheDailyLessonLeaveTheModeAlone) {
  // No lesson is open here, yet the call still shows the library and reports it.
  gm().CloseDailyLessons();
  EXPECT_TRUE(app.PanelOn("LibraryPanel"));
  EXPECT_EQ(app.sent(), Strings{"_State:OpenedLibrary"});
  gm().StartRoutine(gm().MovingToDailyLessons());
  // The routine spreads over time, so it is given 0.6 seconds before the mode is checked.
  app.Step(0.6);
  EXPECT_FALSE(gm()._dailyLessonsMode);
}

// One lesson with its open and close calls held as functions, so the same test bodies can drive
// all three lessons.
struct CornerLessonCase {
  const char* scene;
  std::function<void(GameManager&)> open;
  std::function<void(GameManager&, const std::string&)> close;
  // Whether the lesson also switches the main camera off while it runs; of the three only
  // MyFlashcards does.
  bool cameraOff;
};

// GoogleTest finds this by argument-dependent lookup and shows the scene name in failure messages,
// where it would otherwise print the bytes of the struct.
void PrintTo(const CornerLessonCase& c, std::ostream* os) { *os << c.scene; }

class CornerLessons : public ::testing::TestWithParam<CornerLessonCase> {};

TEST_P(CornerLessons, RunWithoutTheMainCanvasAndReturnToTheCorner) {
  const CornerLessonCase& c = GetParam();
  TestApp app;
  app.StandInScene(c.scene);
  app.gm().SplashScreenFinished();
  app.gm().OpenParentsCorner();
  c.open(app.gm());
  // These checks come before the frame on purpose: canvas, event system and panels switch at the
  // open call, not when the scene has loaded.
  EXPECT_FALSE(app.gm().mainCanvas->activeSelf());
  EXPECT_FALSE(app.gm().eventSystem->activeSelf());
  EXPECT_EQ(app.gm().MainCamera->activeSelf(), !c.cameraOff);
  EXPECT_FALSE(app.gm().parentCornerPanel->activeSelf());
  // The home panel is active in its own right, but the canvas is off at this point. After the
  // close it must be off again, with the corner panel in its place.
  EXPECT_TRUE(app.gm().homePanel->activeSelf());
  app.Frame();
  EXPECT_TRUE(app.SceneLoaded(c.scene));
  c.close(app.gm(), c.scene);
  app.Frame();
  EXPECT_FALSE(app.SceneLoaded(c.scene));
  EXPECT_TRUE(app.gm().mainCanvas->activeSelf());
  EXPECT_TRUE(app.gm().eventSystem->activeSelf());
  EXPECT_TRUE(app.gm().MainCamera->activeSelf());
  EXPECT_TRUE(app.PanelOn("ParentCornerPanel"));
  EXPECT_FALSE(app.PanelOn("HomePanel"));
}

TEST_P(CornerLessons, ALessonThatDoesNotLoadReturnsToTheCorner) {
  const CornerLessonCase& c = GetParam();
  TestApp app;
  app.scenes().ProvideScene(c.scene, engine::Json::parse(R"({"objects": 5})"));
  app.gm().SplashScreenFinished();
  app.gm().OpenParentsCorner();
  c.open(app.gm());
  app.Frame();
  EXPECT_TRUE(app.gm().mainCanvas->activeSelf());
  EXPECT_TRUE(app.gm().eventSystem->activeSelf());
  EXPECT_TRUE(app.PanelOn("ParentCornerPanel"));
  // A failed load must not leave the manager busy.
  EXPECT_FALSE(app.gm().SetSceneBusy());
}

// The close functions get the scene name from the test body, so each row names its scene once.
INSTANTIATE_TEST_SUITE_P(
    Lessons, CornerLessons,
    ::testing::Values(
        CornerLessonCase{"Affirmations", [](GameManager& g) { g.OpenAffirmations(); },
                         [](GameManager& g, const std::string& s) { g.CloseAffirmations(s); },
                         false},
        CornerLessonCase{"PositiveQuotes", [](GameManager& g) { g.OpenPositiveQuotes(); },
                         [](GameManager& g, const std::string& s) { g.ClosePositiveQuotes(s); },
                         false},
        CornerLessonCase{"MyFlashcards", [](GameManager& g) { g.OpenMyFlashcards(); },
                         [](GameManager& g, const std::string& s) { g.CloseMyFlashcards(s); },
                         true}));

}  // namespace
}  // namespace lumora
