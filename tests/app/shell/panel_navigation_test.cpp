/*
 * Checks which panels the navigation switches on and off, and which state texts it sends to the
 * mirror. Most of it is a table: the test switches all panels off, turns on those a row starts
 * from, runs the row's chain of calls and compares panels, texts and the mirror's state. A second
 * table goes through category menus that share one naming pattern for their texts. The remaining
 * tests cover panels that change after a delay, and the dropping of the object list.
 */
#include "app/core/panel_navigation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/mirror/web_sockets_manager.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::TestApp;
using Strings = std::vector<std::string>;

// One row of the table. Panels that appear in neither the on nor the off list are not checked, so
// a new side effect on another panel goes unnoticed until it is listed.
struct ChainCase {
  // Also becomes part of the generated test's name, so it must be unique and made of letters,
  // digits and underscores.
  const char* name;
  Strings startOn;  // panels switched on before the chain (all others off)
  // May make several calls in a row; the panels and texts are compared only after the last one.
  std::function<void(PanelNavigation&)> chain;
  // Panels expected on at the end, whether the chain switched them on or left them on from the
  // start.
  Strings on;
  Strings off;
  // The exact texts in the order sent. An empty list is a check too: the chain must send nothing.
  Strings texts;
};

void AllPanelsOff(TestApp& app) {
  engine::GameObject* canvas = app.Find("Main:Canvas");
  // Goes through the direct children of the canvas, so whatever is on after a chain was put there
  // by the row's starting panels or by the chain itself.
  for (std::size_t i = 0; i < canvas->childCount(); ++i) canvas->Child(i)->SetActive(false);
}

// GoogleTest uses this for its messages; a struct holding a std::function has no readable form of
// its own.
void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

class Chains : public ::testing::TestWithParam<ChainCase> {};

TEST_P(Chains, SwitchTheirPanelsAndAnnounceTheirStates) {
  const ChainCase& c = GetParam();
  // A fresh app for each row keeps the panels and mirror state of one chain from reaching the
  // next.
  TestApp app;
  AllPanelsOff(app);
  for (const auto& p : c.startOn) app.Panel(p)->SetActive(true);
  // Texts sent during startup or while the starting panels were switched on are thrown away, so
  // that only those of the chain are compared.
  app.ClearSent();
  c.chain(app.navigation());
  for (const auto& p : c.on) EXPECT_TRUE(app.PanelOn(p)) << p;
  for (const auto& p : c.off) EXPECT_FALSE(app.PanelOn(p)) << p;
  // Compares whole lists, so a repeated, missing or reordered text fails, not just a wrong one.
  EXPECT_EQ(app.sent(), c.texts);
  // Calling back() on an empty list is undefined, and a silent chain names no state to expect.
  // Otherwise the mirror must hold the last text in full, for example "_State:OpenedLibrary".
  if (!c.texts.empty()) {
    EXPECT_EQ(app.mirror()._state, c.texts.back());
  }
}

// Some rows announce the library and not the panel they are named after: OpenAssignCategory leaves
// the library and sends "_State:ClosedLibrary", and CloseAssignCategory returns to it and sends
// "_State:OpenedLibrary". Category menus differ: OpenCategoryMaths also leaves the library, but
// sends only the text of its own panel. The rows for services, the lesson level and the assignment
// of date and time expect silence.
INSTANTIATE_TEST_SUITE_P(
    Navigation, Chains,
    ::testing::Values(ChainCase{"OpenLibrary",
                                {"HomePanel"},
                                [](PanelNavigation& g) { g.OpenLibrary(); },
                                {"LibraryPanel"},
                                {"HomePanel"},
                                {"_State:OpenedLibrary"}},
                      ChainCase{"CloseLibrary",
                                {"LibraryPanel"},
                                [](PanelNavigation& g) { g.CloseLibrary(); },
                                {"HomePanel"},
                                {"LibraryPanel"},
                                {"_State:ClosedLibrary"}},
                      ChainCase{"OpenServices",
                                {"ParentCornerPanel"},
                                [](PanelNavigation& g) { g.OpenServices(); },
                                {"ServicesPanel", "HomePanel"},
                                {"ParentCornerPanel"},
                                {}},
                      ChainCase{"CloseServices",
                                {"ServicesPanel", "HomePanel"},
                                [](PanelNavigation& g) { g.CloseServices(); },
                                {"ParentCornerPanel"},
                                {"ServicesPanel", "HomePanel"},
                                {}},
                      ChainCase{"CloseDMVideo",
                                {"DMVideoPanel"},
                                [](PanelNavigation& g) { g.CloseDMVideo(); },
                                {"DMListPanel"},
                                {"DMVideoPanel"},
                                {}},
                      ChainCase{"OpenAssignCategory",
                                {"LibraryPanel", "ParentCornerPanel"},
                                [](PanelNavigation& g) { g.OpenAssignCategory(); },
                                {"AssignCategoryPanel", "HomePanel"},
                                {"LibraryPanel", "ParentCornerPanel"},
                                {"_State:ClosedLibrary"}},
                      ChainCase{"CloseAssignCategory",
                                {"AssignCategoryPanel", "HomePanel"},
                                [](PanelNavigation& g) { g.CloseAssignCategory(); },
                                {"ParentCornerPanel", "LibraryPanel"},
                                {"AssignCategoryPanel", "HomePanel"},
                                {"_State:OpenedLibrary"}},
                      ChainCase{"OpenAssignDATime",
                                {"AssignLevelsPanel"},
                                [](PanelNavigation& g) { g.OpenAssignDATime(); },
                                {"AssignDATimePanel", "AssignCategoryPanel", "HomePanel"},
                                {"AssignLevelsPanel", "ParentCornerPanel"},
                                {}},
                      ChainCase{"CloseAssignDATime",
                                {"AssignDATimePanel", "AssignCategoryPanel"},
                                [](PanelNavigation& g) { g.CloseAssignDATime(); },
                                {"AssignLevelsPanel"},
                                {"AssignDATimePanel", "AssignCategoryPanel"},
                                {}},
                      ChainCase{"CloseAssignLessonsLevel",
                                {"AssignLessonsLevelPanel", "HomePanel"},
                                [](PanelNavigation& g) { g.CloseAssignLessonsLevel(); },
                                {"AssignLessonsCategoryPanel", "HomePanel"},
                                {"AssignLessonsLevelPanel"},
                                {}},
                      ChainCase{"OpenAssignLessonsCategory",
                                {"LibraryPanel"},
                                [](PanelNavigation& g) { g.OpenAssignLessonsCategory(); },
                                {"AssignLessonsCategoryPanel", "HomePanel"},
                                {"LibraryPanel"},
                                {"_State:ClosedLibrary"}},
                      ChainCase{"CloseAssignDailyActivities",
                                {"AssignCategoryPanel", "AssignLevelsPanel"},
                                [](PanelNavigation& g) { g.CloseAssignDailyActivities(); },
                                {"LibraryPanel", "ParentCornerPanel"},
                                {"AssignCategoryPanel", "AssignLevelsPanel", "AssignDATimePanel",
                                 "HomePanel"},
                                {"_State:OpenedLibrary"}},
                      ChainCase{"OpenCategoryMaths",
                                {"LibraryPanel"},
                                [](PanelNavigation& g) { g.OpenCategoryMathsPanel(); },
                                {"CategoryMathsPanel"},
                                {"LibraryPanel"},
                                {"_State:OpenedCategoryMathsPanel"}},
                      ChainCase{"CloseCategoryYesNo",
                                {"CategoryYesNoPanel"},
                                [](PanelNavigation& g) { g.CloseCategoryYesNoPanel(); },
                                {"LibraryPanel"},
                                {"CategoryYesNoPanel", "HomePanel"},
                                {"_State:ClosedCategoryYesNoPanel"}},
                      ChainCase{"SpinnersFromTheLibraryAndBack",
                                {"LibraryPanel"},
                                [](PanelNavigation& g) {
                                  // Both calls stay silent, unlike those of the menus in the next
                                  // test, so the row expects no texts. The way back also switches
                                  // on ParentCornerPanel, which was off at the start.
                                  g.OpenCategorySpinnersPanel();
                                  g.CloseCategorySpinnersPanel();
                                },
                                {"LibraryPanel", "ParentCornerPanel"},
                                {"CategorySpinnersPanel"},
                                {}},
                      ChainCase{"ShowCategories",
                                {"ObjectsPanel"},
                                [](PanelNavigation& g) { g.ShowCategories(); },
                                {"CategoryPanel"},
                                {"ObjectsPanel"},
                                {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Navigation, EveryCategoryMenuAnnouncesItsOwnTexts) {
  // Pointers to member functions let one loop call the open and close pair of each menu on the
  // same navigation object.
  struct Menu {
    void (PanelNavigation::*open)();
    void (PanelNavigation::*close)();
    const char* panel;
  };
  // The spinners menu is left out because it sends no texts, as its row in the table above shows.
  // A new menu that follows the naming pattern can be added here.
  const Menu menus[] = {
      {&PanelNavigation::OpenCategoryAlphabetsPanel, &PanelNavigation::CloseCategoryAlphabetsPanel,
       "CategoryAlphabetsPanel"},
      {&PanelNavigation::OpenCategorySpellingsPanel, &PanelNavigation::CloseCategorySpellingsPanel,
       "CategorySpellingsPanel"},
      {&PanelNavigation::OpenCategoryPreMathsPanel, &PanelNavigation::CloseCategoryPreMathsPanel,
       "CategoryPreMathsPanel"},
      {&PanelNavigation::OpenCategoryMathsPanel, &PanelNavigation::CloseCategoryMathsPanel,
       "CategoryMathsPanel"},
      {&PanelNavigation::OpenCategoryIdentifyNounsPanel,
       &PanelNavigation::CloseCategoryIdentifyNounsPanel, "CategoryIdentifyNounsPanel"},
      {&PanelNavigation::OpenCategoryMemoryPanel, &PanelNavigation::CloseCategoryMemoryPanel,
       "CategoryMemoryPanel"},
      {&PanelNavigation::OpenCategoryMatchingPanel, &PanelNavigation::CloseCategoryMatchingPanel,
       "CategoryMatchingPanel"},
      {&PanelNavigation::OpenCategoryBodyPartsPanel, &PanelNavigation::CloseCategoryBodyPartsPanel,
       "CategoryBodyPartsPanel"},
      {&PanelNavigation::OpenCategoryTimePanel, &PanelNavigation::CloseCategoryTimePanel,
       "CategoryTimePanel"},
      {&PanelNavigation::OpenCategoryYesNoPanel, &PanelNavigation::CloseCategoryYesNoPanel,
       "CategoryYesNoPanel"},
      {&PanelNavigation::OpenCategorySequencePanel, &PanelNavigation::CloseCategorySequencePanel,
       "CategorySequencePanel"},
  };
  // One app serves all the menus in turn, so closing one must leave the navigation in a state from
  // which the next can open.
  TestApp app;
  for (const Menu& m : menus) {
    // Without this the texts of the menus before would still be in the list and the comparison
    // below would fail from the second menu on.
    app.ClearSent();
    (app.navigation().*m.open)();
    EXPECT_TRUE(app.PanelOn(m.panel));
    (app.navigation().*m.close)();
    EXPECT_FALSE(app.PanelOn(m.panel));
    const std::string name = m.panel;
    // The texts are built from the panel's own name: "CategoryTimePanel" must give
    // "_State:OpenedCategoryTimePanel" and then "_State:ClosedCategoryTimePanel", with nothing
    // between or after.
    EXPECT_EQ(app.sent(), (Strings{"_State:Opened" + name, "_State:Closed" + name}));
  }
}

TEST(Navigation, TheMessageBannerGoesOffThreeSecondsAfterTheFirstCall) {
  TestApp app;
  app.navigation().OpenMessagePanel();
  app.Step(1.0);
  // The second call comes one second in and must not extend the wait. If it did, the banner would
  // stay until four seconds.
  app.navigation().OpenMessagePanel();
  // Brings the time to 2.95 seconds after the first call, just short of the end; the step of 0.1
  // below takes it to 3.05.
  app.Step(1.95);
  EXPECT_TRUE(app.PanelOn("MessagePanel"));
  app.Step(0.1);
  EXPECT_FALSE(app.PanelOn("MessagePanel"));
}

TEST(Navigation, TheAssignerShowsHalfASecondAfterItsChain) {
  TestApp app;
  app.navigation().OpenAssignDailyActivities();
  // The home panel goes off within the call itself, before any frame has run; only the assigner's
  // own panel is delayed.
  EXPECT_FALSE(app.PanelOn("HomePanel"));
  // Checks on both sides of the half second: still off at 0.45 and on by 0.55.
  app.Step(0.45);
  EXPECT_FALSE(app.PanelOn("AssignDailyActivitiesPanel"));
  app.Step(0.1);
  EXPECT_TRUE(app.PanelOn("AssignDailyActivitiesPanel"));
}

TEST(Navigation, BackToCategoriesDropsTheObjectList) {
  TestApp app;
  // Three null pointers are enough, since the test looks only at whether the list is there, not at
  // what is in it.
  app.navigation().categoryObjects = std::vector<std::shared_ptr<ObjectModel>>(3);
  app.navigation().selectedCategory = "animals";
  app.navigation().BackToCategories();
  // The optional must be unset, not merely hold an empty list; elsewhere an empty list stands for
  // a category that was fetched and had no objects.
  EXPECT_FALSE(app.navigation().categoryObjects.has_value());
  EXPECT_EQ(app.navigation().selectedCategory, "");
}

}  // namespace
}  // namespace lumora
