/*
 * Tests the category menus from the outside: expanding and collapsing levels, showing progress,
 * launching sets and going back to the library. Tests press buttons or call the menu on a TestApp,
 * let simulated time pass, and read the outcome from sprites, panels, play state and the texts
 * sent. Row gathers what one level shows, and the fixtures open a menu and clear earlier texts, so
 * that sent() holds just what the test caused. One suite repeats its checks over the menus in
 * kMenuCases, and the last part draws whole screens and plays sets from their buttons.
 */
#include "app/shell/category_menu.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/activities/common/levels.h"
#include "app/activities/common/set_table.h"
#include "app/core/panel_navigation.h"
#include "app/core/play_session.h"
#include "app/core/progress.h"
#include "engine/core/scene_event.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::TestApp;
using Strings = std::vector<std::string>;

constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

// The eleven menus in the order of CategoryMenuId, by panel and the name in their texts.
struct MenuCase {
  CategoryMenuId id;
  const char* panel;
};
const MenuCase kMenuCases[] = {
    {CategoryMenuId::kAlphabets, "CategoryAlphabetsPanel"},
    {CategoryMenuId::kSpellings, "CategorySpellingsPanel"},
    {CategoryMenuId::kPreMaths, "CategoryPreMathsPanel"},
    {CategoryMenuId::kMaths, "CategoryMathsPanel"},
    {CategoryMenuId::kIdentifyNouns, "CategoryIdentifyNounsPanel"},
    {CategoryMenuId::kMemory, "CategoryMemoryPanel"},
    {CategoryMenuId::kMatching, "CategoryMatchingPanel"},
    {CategoryMenuId::kBodyParts, "CategoryBodyPartsPanel"},
    {CategoryMenuId::kTime, "CategoryTimePanel"},
    {CategoryMenuId::kYesNo, "CategoryYesNoPanel"},
    {CategoryMenuId::kSequence, "CategorySequencePanel"},
};

// GoogleTest finds this by argument-dependent lookup and prints the panel name for a failing
// parameter instead of its raw bytes. It has to stay in the same namespace as MenuCase to be
// found.
void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.panel; }

// A level row as the menu reads it.
struct Row {
  // Row keeps a reference and an index and looks everything up again on each call, so one Row can
  // be read before and after a step. It must not outlive the menu, and level must be a valid index
  // into both ui and levelPanels.
  CategoryMenu& menu;
  std::size_t level;

  engine::GameObject* panel() const { return menu.levelPanels[level]; }
  bool panelOn() const { return panel()->activeSelf(); }
  engine::Image& background() const {
    return *menu.ui[level]->FindChild("Background")->Get<engine::Image>();
  }
  engine::Image& bar() const { return *menu.ui[level]->FindChild("FillBar")->Get<engine::Image>(); }
  engine::GameObject& toggle() const { return *menu.ui[level]->FindChild("Toggle"); }
  engine::Text& label() const { return *toggle().FindChild("Count")->Get<engine::Text>(); }
  bool toggleInteractable() const { return toggle().Get<engine::Button>()->interactable; }
  // Judged by the background sprite alone. During a collapse a row is already unselected while its
  // panel is still on, so this is not the opposite of panelOn().
  bool selected() const { return background().sprite == menu.bgSelected; }
  // Open look: selected, toggle shows the list, not interactable, label black.
  bool looksOpen() const {
    // Does not look at the panel, because a row takes its open look at the press and the panel
    // follows later. Tests that need the panel check panelOn() as well; looksClosed(), by
    // contrast, includes it.
    return selected() && toggle().Get<engine::Image>()->sprite == menu.setListShow &&
           !toggleInteractable() && label().color == kBlack;
  }
  bool looksClosed() const {
    return background().sprite == menu.bgUnselected &&
           toggle().Get<engine::Image>()->sprite == menu.setListHide && toggleInteractable() &&
           label().color == kWhite && !panelOn();
  }
};

// The main scene with the maths menu shown.
class MathsMenu : public ::testing::Test {
 protected:
  // The splash screen is finished first, then the menu is opened and given a frame to show itself.
  // Clearing the texts last lets later tests compare sent() with an exact list.
  MathsMenu() {
    app.navigation().SplashScreenFinished();
    app.navigation().OpenCategoryMathsPanel();
    app.Frame();
    app.ClearSent();
  }
  // Looked up on each call, so the tests hold no pointer of their own to the menu across steps.
  CategoryMenu& menu() { return *app.Panel("CategoryMathsPanel")->Get<CategoryMenu>(); }
  Row row(std::size_t level) { return Row{menu(), level}; }

  TestApp app;
};

TEST_F(MathsMenu, EveryRowStartsClosedWithItsCountAndAnEmptyBar) {
  for (std::size_t i = 0; i < menu().ui.size(); ++i) {
    EXPECT_TRUE(row(i).looksClosed()) << i;
    // Compared exactly with zero: with no set won, the bar must stay untouched even after the
    // fixture's frame, when a bar with progress would already stand at 0.01.
    EXPECT_EQ(row(i).bar().fillAmount, 0.0f);
  }
  EXPECT_EQ(row(0).label().text, "0 / 60");
  EXPECT_EQ(row(2).label().text, "0 / 45");
}

TEST_F(MathsMenu, ExpandingALevelWhileAnotherIsOpen) {
  // The braces pick the overload that takes a row index; the same method also takes a level's stem
  // as text.
  menu().OpenLevelPanel(std::size_t{0});
  app.Step(0.5);
  ASSERT_TRUE(row(0).panelOn());
  ASSERT_TRUE(row(0).looksOpen());

  // The real toggle of the second row.
  ASSERT_TRUE(
      app.Tap("Main:Canvas/CategoryMathsPanel/Levels/Content/LevelSubtractionUsingObjects/"
              "Toggle"));
  // At once: the old row unselected and its panel sliding out; the new row selected.
  EXPECT_FALSE(row(0).selected());
  // Unselecting and closing are separate moments. The old row loses its selected sprite at the
  // press, but its panel stays on and its label black until the collapse ends.
  EXPECT_TRUE(row(0).panelOn());
  EXPECT_EQ(row(0).label().color, kBlack);  // the collapse has not ended yet
  EXPECT_TRUE(row(1).looksOpen());
  EXPECT_FALSE(row(1).panelOn());

  // The checks at 0.05, 0.15 and 0.3 s bracket the two motions: the new panel comes on between the
  // first and the second, and the old level closes between the second and the third. Changed
  // durations in the menu would need these steps changed too.
  app.Step(0.05);
  EXPECT_FALSE(row(1).panelOn());
  EXPECT_TRUE(row(0).panelOn());

  app.Step(0.1);  // 0.15 s after the press: the new panel is in, the old one still going
  EXPECT_TRUE(row(1).panelOn());
  EXPECT_TRUE(row(0).panelOn());

  app.Step(0.15);  // 0.3 s: the old level is closed
  EXPECT_TRUE(row(0).looksClosed());
  EXPECT_TRUE(row(1).looksOpen());
  EXPECT_TRUE(row(1).panelOn());
  for (std::size_t i = 2; i < menu().ui.size(); ++i) EXPECT_TRUE(row(i).looksClosed()) << i;
}

// Presses are taken while a level expands or collapses, and Back while either runs.
TEST_F(MathsMenu, PressesAreTakenWhileALevelExpandsOrCollapses) {
  // Ends in the middle of a name on purpose: adding a level's stem and a child name completes the
  // path of that row's button.
  const std::string rows = "Main:Canvas/CategoryMathsPanel/Levels/Content/Level";
  ASSERT_TRUE(app.Tap(rows + "AdditionUsingObjects/Toggle"));
  // No step lies between the two taps, so the second arrives while the first level is still
  // expanding. Putting a longer step here would turn this into the ordinary switch tested above,
  // where the first level closes.
  ASSERT_TRUE(app.Tap(rows + "SubtractionUsingObjects/Toggle"));  // within the first expand
  app.Step(0.5);
  // The first was not yet open when the second press closed the open levels: both are open.
  EXPECT_TRUE(row(0).looksOpen());
  EXPECT_TRUE(row(1).looksOpen());

  ASSERT_TRUE(app.Tap("Main:Canvas/CategoryMathsPanel/LevelSubtractionUsingObjectsPanel/Close"));
  ASSERT_TRUE(app.Tap(rows + "AdditionSingleDigit/Toggle"));  // within the collapse
  app.Step(0.5);
  EXPECT_TRUE(row(1).looksClosed());
  EXPECT_TRUE(row(2).looksOpen());
  EXPECT_TRUE(row(2).panelOn());

  ASSERT_TRUE(app.Tap("Main:Canvas/CategoryMathsPanel/LevelAdditionSingleDigitPanel/Close"));
  ASSERT_TRUE(app.Tap("Main:Canvas/CategoryMathsPanel/ButtonBack"));  // within the collapse
  app.Step(0.3);
  EXPECT_TRUE(app.PanelOn("LibraryPanel"));
  EXPECT_FALSE(app.PanelOn("CategoryMathsPanel"));
  // The exact list shows that leaving during a collapse completes once and sends a single closed
  // text.
  EXPECT_EQ(app.sent(), Strings{"_State:ClosedCategoryMathsPanel"});
}

TEST_F(MathsMenu, ARowFindsItsPartsByNameWhateverTheirOrder) {
  engine::GameObject& first = *menu().ui[0];
  // Moves the children without renaming them. Code that took the toggle or bar by its position in
  // the row would now read the wrong child, and the count, bar or open look below would fail.
  first.FindChild("Toggle")->SetSiblingIndex(0);  // a row laid out anew
  first.FindChild("FillBar")->SetSiblingIndex(4);
  app.progress().SetDone(901);
  // Progress changed while the menu was on screen, so the menu is hidden and shown again before
  // the count and bar are read.
  app.navigation().CloseCategoryMathsPanel();
  app.navigation().OpenCategoryMathsPanel();
  app.Frame();
  EXPECT_EQ(row(0).label().text, "1 / 60");
  EXPECT_GT(row(0).bar().fillAmount, 0.0f);
  ASSERT_TRUE(
      app.Tap("Main:Canvas/CategoryMathsPanel/Levels/Content/LevelAdditionUsingObjects/"
              "Toggle"));
  app.Step(0.5);
  EXPECT_TRUE(row(0).looksOpen());
}

TEST_F(MathsMenu, CollapsingAClosedLevelReappliesTheClosedLook) {
  // Row 3 was never opened, so the collapse has nothing to undo and must still end in the full
  // closed look, with the panel off.
  menu().CloseLevelPanel(std::size_t{3});
  app.Step(0.3);
  EXPECT_TRUE(row(3).looksClosed());
}

TEST_F(MathsMenu, ExpandingAnOpenLevelKeepsItOpenWithItsListAtTheStart) {
  EXPECT_TRUE(menu().OpenLevelPanel("AdditionUsingObjects"));
  app.Step(0.5);
  auto* scroll = row(0).panel()->Get<engine::ScrollRect>();
  scroll->SetHorizontalNormalizedPosition(1);
  // Guards the later check: unless the list has really moved away from its start, finding it at 0
  // after the second expand would prove nothing.
  ASSERT_GT(scroll->horizontalNormalizedPosition(), 0.5f);
  EXPECT_TRUE(menu().OpenLevelPanel("AdditionUsingObjects"));
  app.Step(0.5);
  EXPECT_TRUE(row(0).looksOpen());
  EXPECT_TRUE(row(0).panelOn());
  EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
  // An unknown stem is reported by the return value, while a known one returns true even if its
  // level is already open.
  EXPECT_FALSE(menu().OpenLevelPanel("NoSuchLevel"));
}

TEST_F(MathsMenu, CountsAndBarsShowTheSetsWon) {
  app.navigation().CloseCategoryMathsPanel();
  // The ids leave a gap at 903 and 904, so the label must count the sets won and not go by the
  // highest id. Three of 60 gives 0.05; the 45 ids from 1021 to 1065 fill the third row to 45 /
  // 45.
  for (int id : {901, 902, 905}) app.progress().SetDone(id);
  for (int id = 1021; id <= 1065; ++id) app.progress().SetDone(id);  // a whole level
  app.navigation().OpenCategoryMathsPanel();
  app.Frame();
  EXPECT_EQ(row(0).label().text, "3 / 60");
  EXPECT_EQ(row(2).label().text, "45 / 45");
  EXPECT_FLOAT_EQ(menu().fillProg[0], 0.05f);
  EXPECT_FLOAT_EQ(menu().fillProg[2], 1.0f);
  // The bars grow 0.01 a frame up to their targets; an empty level's bar is never written.
  EXPECT_FLOAT_EQ(row(0).bar().fillAmount, 0.01f);
  app.Step(0.5);
  // At 0.01 a frame the target of 0.05 takes about five frames, so this bar has long stopped. It
  // may end up to one increment past the target, which is why the tolerance is just over 0.01 and
  // loadProg may exceed fillProg.
  EXPECT_NEAR(row(0).bar().fillAmount, 0.05f, 0.0101f);
  EXPECT_GE(menu().loadProg[0], menu().fillProg[0]);
  EXPECT_EQ(row(1).bar().fillAmount, 0.0f);
  // A full bar needs about 100 frames. It is still growing after 0.5 s and must be exactly full
  // after 1.7 s in all.
  EXPECT_LT(row(2).bar().fillAmount, 1.0f);
  app.Step(1.2);
  EXPECT_EQ(row(2).bar().fillAmount, 1.0f);
  // Won sets are green in the set list.
  EXPECT_EQ(app.progress().setsAll[905].setUi->Get<engine::Image>()->color,
            engine::Color(0, 1, 0, 1));
  EXPECT_NE(app.progress().setsAll[903].setUi->Get<engine::Image>()->color,
            engine::Color(0, 1, 0, 1));

  // Hidden and shown again, the bars fill from empty again.
  app.navigation().CloseCategoryMathsPanel();
  // Read without a frame in between, so hiding the menu itself must reset the progress; a reset
  // left to a later update would fail here.
  EXPECT_EQ(menu().loadProg[2], 0.0f);
  app.navigation().OpenCategoryMathsPanel();
  app.Frame();
  EXPECT_FLOAT_EQ(row(2).bar().fillAmount, 0.01f);
}

TEST_F(MathsMenu, BackCollapsesTheOpenLevelAndReturnsToTheLibrary) {
  menu().OpenLevelPanel(std::size_t{1});
  app.Step(0.5);
  // Sets a level by hand so that the check after the tap can show Back clearing it at once, before
  // the hand-over to the library has finished.
  app.play().gamesLevel = "basic";
  ASSERT_TRUE(app.Tap("Main:Canvas/CategoryMathsPanel/ButtonBack"));
  EXPECT_EQ(app.play().gamesLevel, "");
  EXPECT_FALSE(row(1).selected());
  app.Step(0.1);
  EXPECT_TRUE(app.PanelOn("CategoryMathsPanel"));
  EXPECT_FALSE(app.PanelOn("LibraryPanel"));
  // Called 0.1 s into the hand-over. If it started a second one, the closed text would be sent
  // twice or the library would come later than 0.3 s after the first press.
  menu().Back();  // a second press during the hand-over starts nothing
  app.Step(0.2);
  EXPECT_FALSE(app.PanelOn("CategoryMathsPanel"));
  EXPECT_TRUE(app.PanelOn("LibraryPanel"));
  EXPECT_EQ(app.sent(), Strings{"_State:ClosedCategoryMathsPanel"});
  EXPECT_TRUE(row(1).looksClosed());
  // Opening the menu again shows that the level left open by Back is not restored, unlike the
  // return from a set that was played.
  app.navigation().OpenCategoryMathsPanel();
  app.Frame();
  for (std::size_t i = 0; i < menu().ui.size(); ++i) EXPECT_TRUE(row(i).looksClosed()) << i;
}

TEST_F(MathsMenu, TheBackKeyLeavesTheMenuEvenWithALevelOpen) {
  menu().OpenLevelPanel(std::size_t{4});
  app.Step(0.5);
  // Goes through the back key instead of the on-screen button. One press has to both collapse the
  // open level and leave the menu.
  app.PressBack();
  app.Step(0.4);
  EXPECT_FALSE(app.PanelOn("CategoryMathsPanel"));
  EXPECT_TRUE(app.PanelOn("LibraryPanel"));
  EXPECT_TRUE(row(4).looksClosed());
}

TEST_F(MathsMenu, AHiddenMenuOpensOrClosesNoLevelButStillLaunchesASet) {
  app.navigation().CloseCategoryMathsPanel();
  menu().OpenLevelPanel(std::size_t{0});
  menu().Back();
  app.Step(0.5);
  EXPECT_FALSE(row(0).panelOn());
  EXPECT_FALSE(app.PanelOn("CategoryMathsPanel"));
  // The scene must be known before OpenSet asks for it, so it is stood in first. Dereferencing
  // SceneForSet requires that some scene plays set 901.
  app.StandInScene(std::string(*SceneForSet(901)));
  menu().OpenSet(901);
  EXPECT_EQ(app.play().setNumber, 901);
  EXPECT_TRUE(app.play().singleSetMode);
}

// --- Launches -------------------------------------------------------------------------------

// The identify-nouns menu with its level-1 scenes stood in.
class IdentifyMenu : public ::testing::Test {
 protected:
  IdentifyMenu() {
    // Standing in the fruit scene as well gives the ignored press on that level something it could
    // load, so finding it not loaded has meaning.
    for (const char* s : {"IdentifyAnimals1", "IdentifyAnimals2", "IdentifyFruitsVegetables1"}) {
      app.StandInScene(s);
    }
    app.navigation().SplashScreenFinished();
    app.navigation().OpenCategoryIdentifyNounsPanel();
    app.Frame();
    app.ClearSent();
  }
  CategoryMenu& menu() { return *app.Panel("CategoryIdentifyNounsPanel")->Get<CategoryMenu>(); }
  TestApp app;
};

TEST_F(IdentifyMenu, ASetPlayedFromAnOpenLevelReturnsWithTheLevelStillOpen) {
  menu().OpenLevelPanel("Animals");
  app.Step(0.5);
  ASSERT_TRUE(
      app.Tap("Main:Canvas/CategoryIdentifyNounsPanel/LevelAnimalsPanel/Viewport/Content/"
              "Set1202"));
  app.Frame();
  EXPECT_TRUE(app.SceneLoaded("IdentifyAnimals1"));
  EXPECT_EQ(app.play().setNumber, 1202);
  EXPECT_TRUE(app.play().singleSetMode);
  EXPECT_FALSE(app.PanelOn("CategoryIdentifyNounsPanel"));
  // Marks the set won while its activity is open. After FinishActivitySet the menu must show the
  // new count and start its bar from empty, yet keep the level expanded.
  app.progress().SetDone(1202);
  app.play().FinishActivitySet("IdentifyAnimals1");
  app.Frame();
  Row animals{menu(), 0};
  EXPECT_TRUE(app.PanelOn("CategoryIdentifyNounsPanel"));
  EXPECT_TRUE(animals.panelOn());
  EXPECT_TRUE(animals.looksOpen());
  EXPECT_EQ(animals.label().text, "1 / 60");
  EXPECT_FLOAT_EQ(animals.bar().fillAmount, 0.01f);  // filling again from empty
}

TEST_F(IdentifyMenu, ThePlayButtonStartsLevelPlayWithItsLevelKey) {
  // With 1201 already done, level play has to start at the next set, 1202. With nothing done the
  // same level starts at 1201, as the following test expects.
  app.progress().doneSetIds = {1201};
  ASSERT_TRUE(app.Tap("Main:Canvas/CategoryIdentifyNounsPanel/Levels/Content/LevelAnimals/Play"));
  EXPECT_TRUE(app.play().libraryMode);
  EXPECT_FALSE(app.play().singleSetMode);
  EXPECT_EQ(app.play().setNumber, 1202);
  EXPECT_EQ(app.play().currentCategory, "identifynouns");
  EXPECT_EQ(app.sent(), Strings{"_SetId:1202"});
}

TEST_F(IdentifyMenu, APressWhileASetIsLoadingOrOpenStartsNothing) {
  menu().OpenSetLibrary("inIdentifyAnimals");
  // Two moments are covered: this press comes before the scene has loaded, and the ones after the
  // frame come while it is open. Each must leave the set number, the mode and the sent texts as
  // the first launch made them.
  menu().OpenSet(1262);  // the same frame: still loading
  app.Frame();
  menu().OpenSet(1263);  // open
  menu().OpenSetLibrary("inIdentifyFruitsVegetables");
  app.Frame();
  EXPECT_EQ(app.play().setNumber, 1201);
  EXPECT_TRUE(app.play().libraryMode);
  EXPECT_FALSE(app.play().singleSetMode);  // the ignored set press left no mode behind
  EXPECT_FALSE(app.SceneLoaded("IdentifyFruitsVegetables1"));
  EXPECT_EQ(app.sent(), Strings{"_SetId:1201"});
}

TEST_F(IdentifyMenu, ASetPressedDuringTheBackHandOverOpensAndReturnsToTheMenu) {
  menu().OpenLevelPanel("Animals");
  app.Step(0.5);
  // Back starts the hand-over and the set is tapped with no step between, while the list is still
  // on screen. The 0.4 s waits outlast the hand-over, so a leftover one would bring up the
  // library.
  ASSERT_TRUE(app.Tap("Main:Canvas/CategoryIdentifyNounsPanel/ButtonBack"));
  ASSERT_TRUE(
      app.Tap("Main:Canvas/CategoryIdentifyNounsPanel/LevelAnimalsPanel/Viewport/Content/"
              "Set1201"));
  app.Step(0.4);
  EXPECT_TRUE(app.SceneLoaded("IdentifyAnimals1"));
  EXPECT_TRUE(app.play().singleSetMode);
  EXPECT_FALSE(app.PanelOn("LibraryPanel"));  // the hand-over ended with the menu
  app.play().CloseActivitySet("IdentifyAnimals1");
  app.Step(0.4);
  EXPECT_TRUE(app.PanelOn("CategoryIdentifyNounsPanel"));
  EXPECT_FALSE(app.PanelOn("LibraryPanel"));
}

// --- Every menu -----------------------------------------------------------------------------

class EveryMenu : public ::testing::TestWithParam<MenuCase> {
 protected:
  EveryMenu() {
    app.navigation().SplashScreenFinished();
    // Every scene a set of this menu opens is stood in by an empty one.
    std::set<std::string> scenes;
    // Collects scenes by matching each menu level's key to the ranges in kLevels, whose first and
    // last ids are both included. SceneForSet may give nothing for an id, and the std::set keeps
    // one entry when several sets share a scene.
    for (const CategoryMenuLevel& level : info().levels) {
      for (const LevelRange& range : kLevels) {
        if (range.levelKey != level.levelKey) continue;
        for (int id = range.first; id <= range.last; ++id) {
          if (auto s = SceneForSet(id)) scenes.insert(std::string(*s));
        }
      }
    }
    for (const std::string& s : scenes) app.StandInScene(s);
    // Switches the panel on directly instead of through navigation, since each menu there has its
    // own open method and the parameter carries just the panel name.
    app.Panel(GetParam().panel)->SetActive(true);
    app.Frame();
    app.ClearSent();
  }
  const CategoryMenuInfo& info() { return CategoryMenuInfoOf(GetParam().id); }
  CategoryMenu& menu() { return *app.Panel(GetParam().panel)->Get<CategoryMenu>(); }
  static const engine::SceneEvent::Binding& OnlyBinding(engine::GameObject* button) {
    const auto& bindings = button->Get<engine::Button>()->onClick.bindings();
    // EXPECT is used because ASSERT returns without a value and so does not compile in a function
    // that returns a reference.
    EXPECT_EQ(bindings.size(), 1u);
    return bindings.front();
  }
  TestApp app;
};

TEST_P(EveryMenu, IsTheMenuOfItsCategory) {
  // Compares addresses, not contents: the component must refer to the very entry that
  // CategoryMenuInfoOf returns for this id.
  EXPECT_EQ(&menu().info(), &info());
  ASSERT_EQ(menu().ui.size(), info().levels.size());
  for (std::size_t i = 0; i < menu().ui.size(); ++i) {
    EXPECT_NE(menu().ui[i], nullptr);
    EXPECT_NE(menu().levelPanels[i], nullptr);
    EXPECT_FALSE(menu().levelPanels[i]->activeSelf());
  }
}

TEST_P(EveryMenu, EachSetButtonOpensItsOwnSet) {
  for (const LevelRange& range : kLevels) {
    if (range.category != info().categoryKey) continue;
    for (int id = range.first; id <= range.last; ++id) {
      // setsAll is indexed by the set id itself, so no offset per category is applied.
      engine::GameObject* button = app.progress().setsAll[static_cast<std::size_t>(id)].setUi;
      ASSERT_NE(button, nullptr) << id;
      EXPECT_EQ(button->FindChild("Open")->Get<engine::Image>()->sprite, app.progress().bgSetOpen)
          << id;
      const auto& binding = OnlyBinding(button);
      EXPECT_EQ(binding.target, &menu().gameObject()) << id;
      EXPECT_EQ(binding.operation, "OpenSet");
      // Invokes the event directly instead of tapping, so the button need not be scrolled into
      // view. The target and operation are checked first because this call runs through that
      // binding.
      button->Get<engine::Button>()->onClick.Invoke();
      const auto scene = SceneForSet(id);
      if (!scene) {  // no scene plays it: nothing opens and the menu is back
        EXPECT_NE(app.play().setNumber, id);
        EXPECT_TRUE(app.PanelOn(GetParam().panel)) << id;
        EXPECT_FALSE(app.play().singleSetMode);
        continue;
      }
      EXPECT_EQ(app.play().setNumber, id);
      EXPECT_TRUE(app.play().singleSetMode);
      EXPECT_EQ(app.play().currentCategory, info().categoryKey);
      // Checked before any frame has passed: the press must have started the load in the same
      // frame. The frame after it lets the load finish, so that CloseActivitySet acts on an open
      // scene.
      EXPECT_TRUE(app.scenes().IsLoading(*scene)) << id;
      app.Frame();
      app.play().CloseActivitySet(std::string(*scene));
      app.Frame();
      // Fatal on failure, because the next id is pressed from this same menu and would only add
      // misleading errors if it had not come back.
      ASSERT_TRUE(app.PanelOn(GetParam().panel)) << id;
    }
  }
  EXPECT_TRUE(app.sent().empty());  // single sets send no set texts
}

TEST_P(EveryMenu, EachPlayButtonStartsItsLevel) {
  for (std::size_t i = 0; i < menu().ui.size(); ++i) {
    const std::string key(info().levels[i].levelKey);
    const auto& binding = OnlyBinding(menu().ui[i]->Find("Play"));
    EXPECT_EQ(binding.target, &menu().gameObject());
    EXPECT_EQ(binding.operation, "OpenSetLibrary");
    // The level key travels as the binding's argument, so one operation serves the Play buttons of
    // all rows.
    ASSERT_EQ(binding.arg, engine::Arg(key));
    menu().ui[i]->Find("Play")->Get<engine::Button>()->onClick.Invoke();
    if (!app.play().libraryMode) {  // a level that no scene plays returns to the menu
      // The one level key accepted here as having nothing to play; any other level that fails to
      // start reports its key.
      EXPECT_EQ(key, "mtColorSize");
      continue;
    }
    ASSERT_NE(app.play().currentLibrarySets, nullptr);
    EXPECT_EQ(app.play().currentLibrarySets->front(), app.play().setNumber);
    EXPECT_EQ(app.sent().back(), "_SetId:" + std::to_string(app.play().setNumber));
    const int first = app.play().currentLibrarySets->front();
    bool inLevel = false;
    for (const LevelRange& range : kLevels) {
      // The first set of the list must lie within the range of the pressed row's key, both ends
      // included. This catches a Play button that starts some other level.
      if (range.levelKey == key) inLevel = first >= range.first && first <= range.last;
    }
    EXPECT_TRUE(inLevel) << key;
    app.Frame();
    app.play().CloseActivitySet(std::string(*SceneForSet(app.play().setNumber)));
    app.Frame();
  }
}

TEST_P(EveryMenu, EachToggleAndCloseButtonNamesItsLevel) {
  for (std::size_t i = 0; i < menu().ui.size(); ++i) {
    const std::string stem(info().levels[i].stem);
    // The operation names are built from the stem: for a stem of Animals they are OpenAnimalsPanel
    // and CloseAnimalsPanel. Renaming a stem means renaming the operations bound in the scene.
    EXPECT_EQ(OnlyBinding(menu().ui[i]->FindChild("Toggle")).operation, "Open" + stem + "Panel");
    EXPECT_EQ(OnlyBinding(menu().levelPanels[i]->Find("Close")).operation,
              "Close" + stem + "Panel");
    menu().ui[i]->FindChild("Toggle")->Get<engine::Button>()->onClick.Invoke();
    // 0.3 s covers a whole expand, and later a whole collapse, so each level is closed before the
    // next one opens and no two motions overlap.
    app.Step(0.3);
    EXPECT_TRUE(Row(menu(), i).looksOpen()) << stem;
    EXPECT_TRUE(menu().levelPanels[i]->activeSelf()) << stem;
    menu().levelPanels[i]->Find("Close")->Get<engine::Button>()->onClick.Invoke();
    app.Step(0.3);
    EXPECT_TRUE(Row(menu(), i).looksClosed()) << stem;
  }
}

TEST_P(EveryMenu, BackSendsTheMenusClosedText) {
  const std::string name = std::string(GetParam().panel);
  menu().Back();
  app.Step(0.3);
  EXPECT_TRUE(app.PanelOn("LibraryPanel"));
  EXPECT_FALSE(app.PanelOn(GetParam().panel));
  // The text is built from the panel's name, so the maths menu sends
  // _State:ClosedCategoryMathsPanel.
  EXPECT_EQ(app.sent(), Strings{"_State:Closed" + name});
}

// Runs the five EveryMenu tests for each of the eleven cases, 55 in all; a row added to kMenuCases
// is covered without further code.
INSTANTIATE_TEST_SUITE_P(Menus, EveryMenu, ::testing::ValuesIn(kMenuCases));

TEST(CategoryMenuFill, NormalisesFromMinValueAndAnEmptyRangeFillsOnlyWhenReached) {
  TestApp app;
  CategoryMenu& menu = *app.Panel("CategorySequencePanel")->Get<CategoryMenu>();
  // The expected values fit (value - min) / (max - min): 3 / 12 = 0.25 from a minimum of zero,
  // then (5 - 2) / (8 - 2) = 0.5. When both ends are 2 there is no range to divide by, so the
  // result is 1 at 2 and 0 at 1.
  EXPECT_FLOAT_EQ(menu.Normalise(3, 12), 0.25f);
  menu.minValue = 2;
  EXPECT_FLOAT_EQ(menu.Normalise(5, 8), 0.5f);
  EXPECT_EQ(menu.Normalise(2, 2), 1.0f);
  EXPECT_EQ(menu.Normalise(1, 2), 0.0f);
}

}  // namespace
}  // namespace lumora

// --- Screens --------------------------------------------------------------------------------

namespace lumora {
namespace {

struct ScreenCase {
  const char* name;
  // A function per case, as each screen is opened by a different navigation method.
  std::function<void(PanelNavigation&)> open;
  const char* level;  // the row stem to expand, or nullptr
  std::vector<int> won;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class MenuScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(MenuScreens, LookAsTheyShould) {
  const ScreenCase& c = GetParam();
  TestApp app;
  app.navigation().SplashScreenFinished();
  // The wins are recorded before the screen opens, so that its counts and bars already include
  // them when it is first shown.
  for (int id : c.won) app.progress().SetDone(id);
  c.open(app.navigation());
  app.Step(0.5);
  // The slideshow and articulation cases pass nullptr and are drawn as they open, without looking
  // for a CategoryMenu.
  if (c.level) {
    auto* menu = app.scenes().FindFirst<CategoryMenu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->OpenLevelPanel(c.level));
  }
  // Leaves time for the level to finish expanding and the bars to grow, so the frame is drawn with
  // the screen at rest.
  app.Step(1.2);
  EXPECT_TRUE(app.DrawFrame());
}

INSTANTIATE_TEST_SUITE_P(
    Menus, MenuScreens,
    ::testing::Values(ScreenCase{"maths",
                                 [](PanelNavigation& g) { g.OpenCategoryMathsPanel(); },
                                 "AdditionUsingObjects",
                                 {901, 902, 903, 905, 910, 961}},
                      ScreenCase{"identify-nouns",
                                 [](PanelNavigation& g) { g.OpenCategoryIdentifyNounsPanel(); },
                                 "Animals",
                                 {1201, 1202, 1203, 1204, 1262}},
                      ScreenCase{"alphabets",
                                 [](PanelNavigation& g) { g.OpenCategoryAlphabetsPanel(); },
                                 "SpotAlphabetLowercase",
                                 {1, 2, 3, 27}},
                      ScreenCase{"slideshow",
                                 [](PanelNavigation& g) { g.OpenCategorySlideshowPanel(); },
                                 nullptr,
                                 {}},
                      ScreenCase{"articulation",
                                 [](PanelNavigation& g) { g.OpenCategoryArticulationPanel(); },
                                 nullptr,
                                 {}}));

TEST(IdentifyNounsFromTheMenu, TheFirstLevelsSetsPlayFromTheirButtons) {
  // No scene is stood in here, unlike in the IdentifyMenu fixture, so the set button loads the
  // activity's own scene, which then runs for 2 s and is drawn.
  TestApp app;
  app.navigation().SplashScreenFinished();
  app.navigation().OpenCategoryIdentifyNounsPanel();
  app.Frame();
  auto& menu = *app.Panel("CategoryIdentifyNounsPanel")->Get<CategoryMenu>();
  const std::string sets = "Main:Canvas/CategoryIdentifyNounsPanel/LevelAnimalsPanel/Viewport/";
  menu.OpenLevelPanel("Animals");
  app.Step(0.5);
  ASSERT_TRUE(app.Tap(sets + "Content/Set1201"));
  app.Step(2);
  EXPECT_TRUE(app.SceneLoaded("IdentifyAnimals1"));
  EXPECT_EQ(app.play().setNumber, 1201);
  EXPECT_TRUE(app.DrawFrame());
  app.play().CloseActivitySet("IdentifyAnimals1");
  app.Frame();
  EXPECT_TRUE(app.PanelOn("CategoryIdentifyNounsPanel"));
  // The last sets of the level lie further along the list: scrolled to, they play too.
  app.Panel("CategoryIdentifyNounsPanel")
      ->Find("LevelAnimalsPanel")
      ->Get<engine::ScrollRect>()
      ->SetHorizontalNormalizedPosition(1);
  // Gives the list a frame at its new scroll position before the tap, which has to hit the button
  // where it now stands.
  app.Frame();
  ASSERT_TRUE(app.Tap(sets + "Content/Set1260"));
  app.Frame();
  EXPECT_EQ(app.play().setNumber, 1260);
}

}  // namespace
}  // namespace lumora
