/*
 * Runs the same four tests against five lesson menus, with a table row supplying what differs
 * between them. The fixture shows the row's panel in a fresh app, and the tests then press tiles
 * and watch the launcher's lesson string, the panels, the event system and the lesson scene. A
 * launch or a close changes the string and the panels at once, but the scene itself follows on the
 * next frame, so the order of frames and checks matters. Two further tests cover the social
 * narratives menu alone.
 */
#include "app/shell/lesson_category_menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/core/lesson_launcher.h"
#include "app/core/panel_navigation.h"
#include "app/core/play_session.h"
#include "engine/core/scene_event.h"
#include "engine/json/json_fields.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::TestApp;
using Strings = std::vector<std::string>;

// Counts from 1 and includes the last number: Numbered("gmhlevel", 4) gives gmhlevel1 to
// gmhlevel4. A count of 0 gives an empty list.
Strings Numbered(const std::string& stem, int count) {
  Strings out;
  for (int n = 1; n <= count; ++n) out.push_back(stem + std::to_string(n));
  return out;
}

// A new row needs at least three strings, since the tests press the tiles at index 0, 1 and 2, and
// the strings must stand in the order of the children of Tiles/Content.
struct LessonMenuCase {
  const char* panel;
  const char* opener;  // the operation the tiles bind
  Strings strings;     // what the tiles pass, in order
  const char* scene;
  // Returns a reference into the launcher, so that a test can also plant a value there before
  // checking that it is cleared.
  std::function<std::string&(LessonLauncher&)> lessonString;
  std::function<void(LessonLauncher&, const std::string&)> close;
  const char* backTo;  // the panel Back shows
};

void PrintTo(const LessonMenuCase& c, std::ostream* os) { *os << c.panel; }

const LessonMenuCase kLessonMenus[] = {
    {"CategorySlideShowPanel",
     "OpenSlideshow",
     {"actions", "animals", "bodyParts", "days", "emotions", "food", "fruits", "home", "months",
      "planets", "relations", "toys", "vegetables", "vehicles"},
     "Slideshow",
     [](LessonLauncher& g) -> std::string& { return g.slideshowCategory; },
     [](LessonLauncher& g, const std::string& s) { g.CloseSlideshow(s); },
     "LibraryPanel"},
    {"CategoryGoodMannersHabitsPanel", "OpenGoodMannersHabits", Numbered("gmhlevel", 4),
     "GoodMannersHabits",
     [](LessonLauncher& g) -> std::string& { return g.goodMannersHabitsCategory; },
     [](LessonLauncher& g, const std::string& s) { g.CloseGoodMannersHabits(s); }, "LibraryPanel"},
    {"CategoryArticulationPanel",
     "OpenArticulation",
     {"b", "d", "f", "g", "h", "j", "k", "l", "m", "n", "p", "s", "t", "th", "v"},
     "Articulation",
     [](LessonLauncher& g) -> std::string& { return g.articulationCategory; },
     [](LessonLauncher& g, const std::string& s) { g.CloseArticulation(s); },
     "LibraryPanel"},
    {"CategorySpinnersPanel", "OpenSpinners", Numbered("spinner", 35), "Spinners",
     [](LessonLauncher& g) -> std::string& { return g.spinnerCategory; },
     [](LessonLauncher& g, const std::string& s) { g.CloseSpinners(s); }, "ParentCornerPanel"},
    {"CategorySocialNarrativesPanel", "OpenSocialNarrative", Numbered("narrative", 33),
     "SocialNarratives", [](LessonLauncher& g) -> std::string& { return g.socialNarrative; },
     [](LessonLauncher& g, const std::string& s) { g.CloseSocialNarratives(s); },
     "ParentCornerPanel"},
};

class LessonMenus : public ::testing::TestWithParam<LessonMenuCase> {
 protected:
  LessonMenus() {
    app.navigation().SplashScreenFinished();
    app.Panel(GetParam().panel)->SetActive(true);
    app.Frame();
  }
  LessonCategoryMenu& menu() { return *app.Panel(GetParam().panel)->Get<LessonCategoryMenu>(); }
  engine::GameObject* tiles() { return app.Panel(GetParam().panel)->Find("Tiles/Content"); }
  engine::Button& tile(std::size_t i) { return *tiles()->Child(i)->Get<engine::Button>(); }
  std::string& lessonString() { return GetParam().lessonString(app.lessons()); }
  TestApp app;
};

TEST_P(LessonMenus, EachTilePassesItsLessonString) {
  const LessonMenuCase& c = GetParam();
  // Fatal, because the loop would otherwise index children that are not there; it also catches a
  // tile added without a string.
  ASSERT_EQ(tiles()->childCount(), c.strings.size());
  for (std::size_t i = 0; i < c.strings.size(); ++i) {
    const auto& bindings = tile(i).onClick.bindings();
    ASSERT_EQ(bindings.size(), 1u);
    EXPECT_EQ(bindings[0].target, &menu().gameObject());
    EXPECT_EQ(bindings[0].operation, c.opener);
    EXPECT_EQ(bindings[0].arg, engine::Arg(c.strings[i]));
  }
}

TEST_P(LessonMenus, ATileOpensTheLessonAndItsCloseReturnsToTheMenu) {
  const LessonMenuCase& c = GetParam();
  app.StandInScene(c.scene);
  // Uses the second tile, so that a menu passing its first string for everything would fail: for
  // the slideshow the string must be "animals", not "actions".
  ASSERT_TRUE(app.Tap(tiles()->Child(1)->Path()));
  EXPECT_EQ(lessonString(), c.strings[1]);
  EXPECT_FALSE(app.PanelOn(c.panel));
  EXPECT_FALSE(app.navigation().eventSystem->activeSelf());
  app.Frame();
  EXPECT_TRUE(app.SceneLoaded(c.scene));
  // Invoke calls the binding directly, as the event system is off; the string staying at that of
  // tile 1 shows that the launch itself is refused.
  tile(2).onClick.Invoke();  // a second launch while the lesson is open
  EXPECT_EQ(lessonString(), c.strings[1]);
  c.close(app.lessons(), c.scene);
  EXPECT_EQ(lessonString(), "");
  EXPECT_TRUE(app.PanelOn(c.panel));
  EXPECT_TRUE(app.navigation().eventSystem->activeSelf());
  app.Frame();
  EXPECT_FALSE(app.SceneLoaded(c.scene));
}

TEST_P(LessonMenus, ALessonWhoseSceneDoesNotLoadLeavesTheMenuUsable) {
  const LessonMenuCase& c = GetParam();
  // The text is valid JSON, so the failure comes from loading the scene and not from parsing.
  app.scenes().ProvideScene(c.scene, engine::Json::parse(R"({"objects": 5})"));
  tile(0).onClick.Invoke();
  app.Frame();
  EXPECT_TRUE(app.PanelOn(c.panel));
  EXPECT_TRUE(app.navigation().eventSystem->activeSelf());
  EXPECT_TRUE(app.navigation().MainCamera->activeSelf());
  EXPECT_EQ(lessonString(), "");
  // The failed launch has to give up its busy state, or the retry below would be turned away.
  EXPECT_FALSE(app.play().SetSceneBusy());
  app.StandInScene(c.scene);  // the menu opens a lesson again
  tile(0).onClick.Invoke();
  app.Frame();
  EXPECT_TRUE(app.SceneLoaded(c.scene));
}

TEST_P(LessonMenus, BackClearsTheLessonStringAndLeavesAQuarterSecondLater) {
  const LessonMenuCase& c = GetParam();
  lessonString() = "left over";
  // Hidden first, so that finding it shown at the end proves that Back showed it.
  app.Panel(c.backTo)->SetActive(false);
  app.PressBack();
  app.Frame();
  EXPECT_EQ(lessonString(), "");
  tile(0).onClick.Invoke();  // the hand-over is under way: nothing opens
  EXPECT_EQ(lessonString(), "");
  // 0.1 seconds is short of the quarter second and 0.1 + 0.2 = 0.3 is past it, so the two steps
  // bracket the change of panels.
  app.Step(0.1);
  EXPECT_TRUE(app.PanelOn(c.panel));
  app.Step(0.2);
  EXPECT_FALSE(app.PanelOn(c.panel));
  EXPECT_TRUE(app.PanelOn(c.backTo));
  EXPECT_FALSE(app.play().SetSceneBusy());
}

INSTANTIATE_TEST_SUITE_P(Lessons, LessonMenus, ::testing::ValuesIn(kLessonMenus));

TEST(SocialNarrativesMenu, OpensOnlyNarrativeOneToThirtyThree) {
  TestApp app;
  app.StandInScene("SocialNarratives");
  app.navigation().OpenCategorySocialNarrativesPanel();
  app.Frame();
  auto& menu = *app.Panel("CategorySocialNarrativesPanel")->Get<LessonCategoryMenu>();
  // Besides a number past the end, the list covers a wrong capital, a leading zero, zero itself,
  // no number, a trailing space, a minus sign and three digits. A refusal must leave neither a
  // string nor a busy scene.
  for (const char* refused : {"narrative34", "Narrative1", "narrative01", "narrative0", "narrative",
                              "narrative1 ", "narrative-1", "narrative100"}) {
    menu.Open(refused);
    EXPECT_EQ(app.lessons().socialNarrative, "") << refused;
    EXPECT_FALSE(app.play().SetSceneBusy()) << refused;
  }
  menu.Open("narrative33");
  EXPECT_EQ(app.lessons().socialNarrative, "narrative33");
  EXPECT_TRUE(LessonCategoryMenu::IsNarrative("narrative1"));
  EXPECT_TRUE(LessonCategoryMenu::IsNarrative("narrative10"));
}

TEST(SocialNarrativesMenu, DrawsEveryTileAvailableWhenShown) {
  TestApp app;
  auto& menu = *app.Panel("CategorySocialNarrativesPanel")->Get<LessonCategoryMenu>();
  ASSERT_EQ(menu.uiNarratives.size(), 33u);
  for (engine::GameObject* tile : menu.uiNarratives) {
    // Greyed by hand, so that the opening has something to undo; it must do so within the call, as
    // no frame passes before the check.
    tile->Child(2)->Get<engine::Graphic>()->greyed = true;
  }
  app.navigation().OpenCategorySocialNarrativesPanel();
  for (engine::GameObject* tile : menu.uiNarratives) {
    EXPECT_FALSE(tile->Child(2)->Get<engine::Graphic>()->greyed) << tile->name();
  }
}

}  // namespace
}  // namespace lumora
