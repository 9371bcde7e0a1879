// The child's screens from the splash to a level's set grid, each reached by pointer and
// compared with its reference picture at both screen sizes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "app/core/media_speech.h"
#include "engine/core/game_object.h"
#include "engine/ui/raw_image.h"
#include "tests/screens/screen_tour.h"

namespace lumora {
namespace {

using testing::ScreenTour;

class ShellScreens : public ScreenTour {};

TEST_P(ShellScreens, SplashHomeSideMenuAndContactPopup) {
  // The splash's picture shows once its video has started.
  auto* picture = app.Find("Main:Canvas/SplashScreenPanel/Video")->Get<engine::RawImage>();
  ASSERT_TRUE(picture);
  // The splash has to be caught before ReachHome moves on from it, so this test does not begin at
  // home as the others do, and the settle is shorter than the default.
  ASSERT_TRUE(app.RunUntil([&] { return picture->enabled(); }, 30));
  ExpectScreen("splash", 0.2);
  ASSERT_NO_FATAL_FAILURE(ReachHome());
  ExpectScreen("home", 2);
  ASSERT_TRUE(Open("HomePanel/ButtonMenu", "MenuPanel"));
  ExpectScreen("side-menu");
  ASSERT_TRUE(Open("MenuPanel/Card/Contact", "PopupPanel"));
  ExpectScreen("contact-popup");
}

TEST_P(ShellScreens, LibraryTabsVideoCategoriesAndLevelMap) {
  ASSERT_NO_FATAL_FAILURE(ReachHome());
  ASSERT_TRUE(Open("HomePanel/Library", "LibraryPanel"));
  ExpectScreen("library-exercises");
  // The switch changes the view inside LibraryPanel, so there is no new panel for Open to wait
  // for; ExpectScreen's settle covers the change.
  ASSERT_TRUE(child.Tap("LibraryPanel/TabSwitch"));
  ExpectScreen("library-lessons");
  ASSERT_TRUE(Open("LibraryPanel/ViewLessons/Content/Videos", "CategoryPanel"));
  ExpectScreen("video-categories");
  ASSERT_TRUE(Open("CategoryPanel/Categories/Tiles/Animals", "ObjectsPanel"));
  // ObjectsPanel is only passed through on the way to the level map, and no picture of it is
  // compared.
  ASSERT_TRUE(Open("ObjectsPanel/ButtonGames", "LevelPanel"));
  ExpectScreen("level-map");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShellScreens, ::testing::ValuesIn(testing::kLayoutSizes),
                         testing::SizeParamName());

// A category menu, the library tab its tile is on, and for an exercise menu the set grid of
// its first level.
struct Menu {
  // The name in the tap path, which also names the test and its reference pictures.
  const char* tile;
  const char* panel;
  // True for a tile under the library's lessons tab; such a menu is compared without a set grid.
  bool lessons;
};

// GoogleTest finds this by argument lookup and prints the tile's name for a Menu instead of its
// raw bytes.
void PrintTo(const Menu& m, std::ostream* os) { *os << m.tile; }

// The panel cannot be worked out from the tile: "Slideshows" opens CategorySlideShowPanel and
// "GoodManners" opens CategoryGoodMannersHabitsPanel. Both are therefore spelled out.
const Menu kMenus[] = {
    {"Alphabets", "CategoryAlphabetsPanel", false},
    {"Spellings", "CategorySpellingsPanel", false},
    {"IdentifyNouns", "CategoryIdentifyNounsPanel", false},
    {"Memory", "CategoryMemoryPanel", false},
    {"Matching", "CategoryMatchingPanel", false},
    {"BodyParts", "CategoryBodyPartsPanel", false},
    {"PreMaths", "CategoryPreMathsPanel", false},
    {"Maths", "CategoryMathsPanel", false},
    {"Time", "CategoryTimePanel", false},
    {"YesNo", "CategoryYesNoPanel", false},
    {"Sequence", "CategorySequencePanel", false},
    {"Slideshows", "CategorySlideShowPanel", true},
    {"GoodManners", "CategoryGoodMannersHabitsPanel", true},
    {"Articulation", "CategoryArticulationPanel", true},
    {"Spinners", "CategorySpinnersPanel", true},
};

// ScreenTour takes a bare screen size as its parameter, and these tests need a menu as well, so
// the fixture makes its own app and child and seeds the draws itself.
class MenuScreens : public ::testing::TestWithParam<std::tuple<Menu, engine::ScreenSize>> {
 protected:
  MenuScreens() : app(std::get<1>(GetParam())), child(app) { testing::SeedDraws(app); }
  const Menu& menu() const { return std::get<0>(GetParam()); }

  // Must stay above child, which is built from it: members are initialised in the order they are
  // declared.
  testing::TestApp app;
  testing::Child child;
};

TEST_P(MenuScreens, MenuAndTheSetGridOfItsFirstLevel) {
  child.ReachHome();
  // The same wait as in ScreenTour's ReachHome: pictures must not depend on how soon the
  // characters arrive.
  ASSERT_TRUE(app.StepUntil([&] { return app.media().downloadedAnimations; }, 60));
  // For the Maths tile the references are "menu-Maths" and, after a level is opened,
  // "menu-Maths-sets".
  const std::string name = std::string("menu-") + menu().tile;
  if (menu().lessons) {
    ASSERT_TRUE(child.Tap("HomePanel/Library"));
    ASSERT_TRUE(child.Tap("LibraryPanel/TabSwitch"));
    ASSERT_TRUE(child.Tap(std::string("LibraryPanel/ViewLessons/Content/") + menu().tile));
    ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn(menu().panel); }, 3));
  } else {
    child.OpenCategory(menu().tile);
  }
  app.Step(1.5);
  EXPECT_SCREEN(app, name);
  if (menu().lessons) return;
  // Kept without the scene prefix because it serves twice: Find needs "Main:Canvas/" in front, Tap
  // does not.
  const std::string levels = std::string(menu().panel) + "/Levels/Content";
  engine::GameObject* list = app.Find("Main:Canvas/" + levels);
  // Stops the test before front() is called on an empty list.
  ASSERT_TRUE(list && !list->children().empty());
  const std::string first = list->children().front()->name();
  // The level's toggle is looked up by the name of the first child, so reordering the levels
  // changes which set grid is pictured.
  ASSERT_TRUE(child.Tap(levels + "/" + first + "/Toggle"));
  app.Step(1.5);
  EXPECT_SCREEN(app, name + "-sets");
}

// Pairs each menu with each screen size.
INSTANTIATE_TEST_SUITE_P(Menus, MenuScreens,
                         ::testing::Combine(::testing::ValuesIn(kMenus),
                                            ::testing::ValuesIn(testing::kLayoutSizes)),
                         [](const auto& info) {
                           // Test names must be unique within the suite. The tile alone would
                           // repeat for each size, so the size's name follows it, as in "Maths_"
                           // and then the size.
                           return std::string(std::get<0>(info.param).tile) + "_" +
                                  testing::SizeName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace lumora
