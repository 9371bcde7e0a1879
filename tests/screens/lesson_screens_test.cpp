// Each kind of lesson as it first shows, opened by pointer from home the way a caregiver
// opens it, and compared with its reference picture at both screen sizes.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "tests/screens/screen_tour.h"

namespace lumora {
namespace {

using testing::ScreenTour;

// Both routes end on the tap that opens something and do not wait for its result. The test waits
// next, with ExpectLesson for a scene or with WaitForPanel for a menu.
class LessonScreens : public ScreenTour {
 protected:
  // With "Slideshows", "CategorySlideShowPanel" and "Tile_days" the last tap goes to
  // CategorySlideShowPanel/Tiles/Content/Tile_days. A failed ASSERT leaves only this helper, so
  // callers wrap it in ASSERT_NO_FATAL_FAILURE.
  void FromTheLibrary(const std::string& menuTile, const std::string& menu,
                      const std::string& lessonTile) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_TRUE(child.Tap("HomePanel/Library"));
    ASSERT_TRUE(child.Tap("LibraryPanel/TabSwitch"));
    ASSERT_TRUE(Open("LibraryPanel/ViewLessons/Content/" + menuTile, menu));
    ASSERT_TRUE(child.Tap(menu + "/Tiles/Content/" + lessonTile));
  }
  void FromTheCorner(const std::string& tile) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_TRUE(Open("HomePanel/ParentCorner", "ParentCornerPanel"));
    // Open returns as soon as the panel is on; app time passes here because no picture, with its
    // settle, comes before the next tap.
    app.Step(0.6);
    ASSERT_TRUE(child.Tap("ParentCornerPanel/" + tile));
  }
  // The lesson's scene loaded, then the frame once its opening motion is over.
  void ExpectLesson(const std::string& scene, const std::string& name) {
    // A scene that has not loaded within the limit ends the helper here, so no picture of the
    // wrong screen is compared.
    ASSERT_TRUE(app.StepUntil([&] { return app.SceneLoaded(scene); }, 5)) << scene;
    ExpectScreen(name, 2);
  }
};

TEST_P(LessonScreens, Slideshow) {
  ASSERT_NO_FATAL_FAILURE(FromTheLibrary("Slideshows", "CategorySlideShowPanel", "Tile_days"));
  ExpectLesson("Slideshow", "lesson-slideshow");
}

TEST_P(LessonScreens, Articulation) {
  ASSERT_NO_FATAL_FAILURE(FromTheLibrary("Articulation", "CategoryArticulationPanel", "Tile_k"));
  ExpectLesson("Articulation", "lesson-articulation");
}

TEST_P(LessonScreens, Spinner) {
  ASSERT_NO_FATAL_FAILURE(FromTheLibrary("Spinners", "CategorySpinnersPanel", "Tile_spinner1"));
  ExpectLesson("Spinners", "lesson-spinner");
}

TEST_P(LessonScreens, SocialNarrativeMenuAndStory) {
  ASSERT_NO_FATAL_FAILURE(FromTheCorner("SocialNarratives"));
  const std::string menu = "CategorySocialNarrativesPanel";
  // This corner tile leads to a menu in the main scene, not to a lesson scene, so a panel is
  // awaited first.
  ASSERT_TRUE(WaitForPanel(menu));
  ExpectScreen("menu-SocialNarratives", 1.5);
  // The story's name is read from the menu, so the test follows whichever tile comes first. Find
  // takes the path with its scene, "Main:Canvas/...", while Tap takes it from the canvas down. The
  // check for an empty list must come before front().
  engine::GameObject* tiles = app.Find("Main:Canvas/" + menu + "/Tiles/Content");
  ASSERT_TRUE(tiles && !tiles->children().empty());
  ASSERT_TRUE(child.Tap(menu + "/Tiles/Content/" + tiles->children().front()->name()));
  ExpectLesson("SocialNarratives", "lesson-social-narrative");
}

TEST_P(LessonScreens, Flashcards) {
  ASSERT_NO_FATAL_FAILURE(FromTheCorner("MyFlashcards"));
  ExpectLesson("MyFlashcards", "lesson-flashcards");
}

TEST_P(LessonScreens, AffirmationsAndQuotes) {
  ASSERT_NO_FATAL_FAILURE(FromTheCorner("Affirmations"));
  ExpectLesson("Affirmations", "lesson-affirmations");
  child.PressBack();
  // The lesson's scene has to be gone and the corner back on before the next tap. FromTheCorner is
  // not used again, since it would start from ReachHome.
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded("Affirmations"); }, 5));
  ASSERT_TRUE(WaitForPanel("ParentCornerPanel"));
  app.Step(0.6);
  ASSERT_TRUE(child.Tap("ParentCornerPanel/PositiveQuotes"));
  ExpectLesson("PositiveQuotes", "lesson-quotes");
}

INSTANTIATE_TEST_SUITE_P(Sizes, LessonScreens, ::testing::ValuesIn(testing::kLayoutSizes),
                         testing::SizeParamName());

}  // namespace
}  // namespace lumora
