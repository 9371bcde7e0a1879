// Every lesson, opened by taps from each screen that offers it, played a little and left by its
// back buttons or by the back key: nothing of the shell is drawn over the lesson while it plays,
// and the screen it was opened from comes back whole.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "app/app.h"
#include "app/caregiver/lessons/lesson_scene.h"
#include "app/caregiver/lessons/spinners.h"
#include "app/core/panel_navigation.h"
#include "app/core/progress.h"
#include "app/store/my_flashcards_options.h"
#include "engine/core/scene.h"
#include "engine/settings/settings.h"
#include "tests/support/child.h"
#include "tests/support/shell_drawn.h"
#include "tests/support/stand_in_video_host.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::Child;
using testing::ShellDrawn;
using testing::StandInVideoHost;
using testing::TestApp;
using Strings = std::vector<std::string>;

enum class From { kLibrary, kCorner };
enum class Leave { kButtons, kBackKey };

struct LessonCase {
  const char* name;
  From from;
  const char* tile;      // on the library's lessons tab, or in the parents' corner
  const char* menu;      // the lesson menu the tile opens; "" when it opens the lesson
  const char* menuTile;  // the menu's tile that opens the lesson
  const char* scene;
  // Taps that play the lesson a little, as a child would; false when one never took.
  std::function<bool(TestApp&, Child&)> play;
};

void PrintTo(const LessonCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(Leave l, std::ostream* os) { *os << (l == Leave::kBackKey ? "back key" : "buttons"); }

LessonScene* Lesson(TestApp& app, const char* scene) {
  engine::Scene* s = app.scenes().Get(scene);
  return s ? s->FindFirst<LessonScene>() : nullptr;
}

// Taps the scene's controls in turn, then waits for the lesson to stand at its second item.
std::function<bool(TestApp&, Child&)> ToTheSecondItem(const char* scene, Strings taps) {
  return [scene, taps](TestApp& app, Child& child) {
    for (const std::string& tap : taps) {
      if (!child.Tap(std::string(scene) + ":LessonUI/" + tap)) return false;
    }
    return app.StepUntil([&] { return Lesson(app, scene)->currentActivity == 1; }, 5);
  };
}

bool SpinOnce(TestApp& app, Child& child) {
  if (!child.Tap("Spinners:Spin")) return false;
  auto* wheel = static_cast<Spinners*>(Lesson(app, Spinners::kSceneName));
  return wheel->isSpinning && app.StepUntil([&] { return !wheel->isSpinning; }, 20) &&
         wheel->spinNumber == 1;
}

const Strings kPauseAndNext = {"ButtonPause", "PausePanel/ButtonNext", "PausePanel/ButtonPlay"};

const LessonCase kLessons[] = {
    {"SlideshowFromTheLibrary", From::kLibrary, "Slideshows", "CategorySlideShowPanel",
     "Tile_fruits", "Slideshow", ToTheSecondItem("Slideshow", kPauseAndNext)},
    {"GoodMannersFromTheLibrary", From::kLibrary, "GoodManners", "CategoryGoodMannersHabitsPanel",
     "Tile_gmhlevel1", "GoodMannersHabits", ToTheSecondItem("GoodMannersHabits", kPauseAndNext)},
    {"ArticulationFromTheLibrary", From::kLibrary, "Articulation", "CategoryArticulationPanel",
     "Tile_k", "Articulation", ToTheSecondItem("Articulation", {"ButtonNext"})},
    {"SpinnersFromTheLibrary", From::kLibrary, "Spinners", "CategorySpinnersPanel", "Tile_spinner1",
     "Spinners", SpinOnce},
    {"SpinnersFromTheCorner", From::kCorner, "Spinners", "CategorySpinnersPanel", "Tile_spinner1",
     "Spinners", SpinOnce},
    {"SocialNarrativesFromTheCorner", From::kCorner, "SocialNarratives",
     "CategorySocialNarrativesPanel", "Tile_narrative7", "SocialNarratives",
     ToTheSecondItem("SocialNarratives", {"ButtonNext"})},
    {"AffirmationsFromTheCorner", From::kCorner, "Affirmations", "", "", "Affirmations",
     ToTheSecondItem("Affirmations", {"ButtonNext"})},
    {"PositiveQuotesFromTheCorner", From::kCorner, "PositiveQuotes", "", "", "PositiveQuotes",
     ToTheSecondItem("PositiveQuotes", {"ButtonNext"})},
    {"FlashcardsFromTheCorner", From::kCorner, "MyFlashcards", "", "", "MyFlashcards",
     ToTheSecondItem("MyFlashcards", kPauseAndNext)},
};

class LessonReturn : public ::testing::TestWithParam<std::tuple<LessonCase, Leave>> {
 protected:
  LessonReturn()
      : host(StandInVideoHost::BakedMedia(DefaultAssetsDir())), app([this](testing::TestEngine& e) {
          host.Configure(e.engine().service<engine::Settings>());
        }) {}
  const LessonCase& lesson() const { return std::get<0>(GetParam()); }
  bool byKey() const { return std::get<1>(GetParam()) == Leave::kBackKey; }
  const char* source() const {
    return lesson().from == From::kLibrary ? "LibraryPanel" : "ParentCornerPanel";
  }
  // The back button of a screen or scene ("Scene:Path" or a main-scene panel), or the key.
  void Leave(const std::string& backButton) {
    if (byKey()) {
      child.PressBack();
    } else {
      ASSERT_TRUE(child.Tap(backButton));
    }
  }

  StandInVideoHost host;
  TestApp app;
  Child child{app};
};

TEST_P(LessonReturn, NothingCoversTheLessonAndTheScreenItCameFromReturnsWhole) {
  const LessonCase& c = lesson();
  app.progress().myFlashcardsSelected = {{"apple", "apple", "apple_audio"},
                                         {"lion", "lion", "lion_audio"}};
  child.ReachHome();
  if (c.from == From::kLibrary) {
    ASSERT_TRUE(child.Tap("HomePanel/Library"));
    ASSERT_TRUE(child.Tap("LibraryPanel/TabSwitch"));
    ASSERT_TRUE(child.Tap(std::string("LibraryPanel/ViewLessons/Content/") + c.tile));
  } else {
    ASSERT_TRUE(child.Tap("HomePanel/ParentCorner"));
    ASSERT_TRUE(child.Tap(std::string("ParentCornerPanel/") + c.tile));
  }
  const bool menu = *c.menu != '\0';
  if (menu) {
    ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn(c.menu); }, 2));
    ASSERT_TRUE(child.Tap(std::string(c.menu) + "/Tiles/Content/" + c.menuTile));
  }
  ASSERT_TRUE(app.StepUntil([&] { return Lesson(app, c.scene) != nullptr; }, 3));
  app.Step(1);
  EXPECT_EQ(ShellDrawn(app), Strings{}) << "drawn over the lesson as it starts";
  ASSERT_TRUE(c.play(app, child)) << "the lesson did not play";
  EXPECT_EQ(ShellDrawn(app), Strings{}) << "drawn over the lesson as it plays";

  Leave(std::string(c.scene) + ":LessonUI/ButtonBack");
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 3));
  if (menu) {
    ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn(c.menu); }, 1));
    app.Step(0.5);
    EXPECT_EQ(ShellDrawn(app), Strings{c.menu});
    Leave(std::string(c.menu) + "/ButtonBack");
  }
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn(source()); }, 2));
  app.Step(0.6);
  EXPECT_EQ(ShellDrawn(app), Strings{source()});
  // Whole: the library's tab switch and each screen's back arrow are in and take taps.
  if (c.from == From::kLibrary) {
    ASSERT_TRUE(child.Tap("LibraryPanel/TabSwitch"));
    EXPECT_EQ(app.navigation().lessonsOrExercisesSelected, "Exercises");
  }
  Leave(std::string(source()) + "/ButtonBack");
  ASSERT_TRUE(app.StepUntil([&] { return !app.PanelOn(source()); }, 2));
  app.Step(0.5);
  EXPECT_EQ(ShellDrawn(app), Strings{"HomePanel"});
  EXPECT_FALSE(app.engine().quitRequested());
}

INSTANTIATE_TEST_SUITE_P(EveryLesson, LessonReturn,
                         ::testing::Combine(::testing::ValuesIn(kLessons),
                                            ::testing::Values(Leave::kButtons, Leave::kBackKey)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == Leave::kBackKey ? "ByTheBackKey"
                                                                              : "ByTheButtons");
                         });

}  // namespace
}  // namespace lumora
