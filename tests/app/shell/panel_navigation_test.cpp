#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/core/game_manager.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::TestApp;
using Strings = std::vector<std::string>;

struct ChainCase {
  const char* name;
  Strings startOn;  // panels switched on before the chain (all others off)
  std::function<void(GameManager&)> chain;
  Strings on;
  Strings off;
  Strings texts;
};

void AllPanelsOff(TestApp& app) {
  engine::GameObject* canvas = app.Find("Main:Canvas");
  for (std::size_t i = 0; i < canvas->childCount(); ++i) canvas->Child(i)->SetActive(false);
}

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

class Chains : public ::testing::TestWithParam<ChainCase> {};

TEST_P(Chains, SwitchTheirPanelsAndAnnounceTheirStates) {
  const ChainCase& c = GetParam();
  TestApp app;
  AllPanelsOff(app);
  for (const auto& p : c.startOn) app.Panel(p)->SetActive(true);
  app.ClearSent();
  c.chain(app.gm());
  for (const auto& p : c.on) EXPECT_TRUE(app.PanelOn(p)) << p;
  for (const auto& p : c.off) EXPECT_FALSE(app.PanelOn(p)) << p;
  EXPECT_EQ(app.sent(), c.texts);
  if (!c.texts.empty()) {
    EXPECT_EQ(app.mirror()._state, c.texts.back());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Navigation, Chains,
    ::testing::Values(ChainCase{"OpenLibrary",
                                {"HomePanel"},
                                [](GameManager& g) { g.OpenLibrary(); },
                                {"LibraryPanel"},
                                {"HomePanel"},
                                {"_State:OpenedLibrary"}},
                      ChainCase{"CloseLibrary",
                                {"LibraryPanel"},
                                [](GameManager& g) { g.CloseLibrary(); },
                                {"HomePanel"},
                                {"LibraryPanel"},
                                {"_State:ClosedLibrary"}},
                      ChainCase{"OpenServices",
                                {"ParentCornerPanel"},
                                [](GameManager& g) { g.OpenServices(); },
                                {"ServicesPanel", "HomePanel"},
                                {"ParentCornerPanel"},
                                {}},
                      ChainCase{"CloseServices",
                                {"ServicesPanel", "HomePanel"},
                                [](GameManager& g) { g.CloseServices(); },
                                {"ParentCornerPanel"},
                                {"ServicesPanel", "HomePanel"},
                                {}},
                      ChainCase{"CloseDMVideo",
                                {"DMVideoPanel"},
                                [](GameManager& g) { g.CloseDMVideo(); },
                                {"DMListPanel"},
                                {"DMVideoPanel"},
                                {}},
                      ChainCase{"OpenAssignCategory",
                                {"LibraryPanel", "ParentCornerPanel"},
                                [](GameManager& g) { g.OpenAssignCategory(); },
                                {"AssignCategoryPanel", "HomePanel"},
                                {"LibraryPanel", "ParentCornerPanel"},
                                {"_State:ClosedLibrary"}},
                      ChainCase{"CloseAssignCategory",
                                {"AssignCategoryPanel", "HomePanel"},
                                [](GameManager& g) { g.CloseAssignCategory(); },
                                {"ParentCornerPanel", "LibraryPanel"},
                                {"AssignCategoryPanel", "HomePanel"},
                                {"_State:OpenedLibrary"}},
                      ChainCase{"OpenAssignDATime",
                                {"AssignLevelsPanel"},
                                [](GameManager& g) { g.OpenAssignDATime(); },
                                {"AssignDATimePanel", "AssignCategoryPanel", "HomePanel"},
                                {"AssignLevelsPanel", "ParentCornerPanel"},
                                {}},
                      ChainCase{"CloseAssignDATime",
                                {"AssignDATimePanel", "AssignCategoryPanel"},
                                [](GameManager& g) { g.CloseAssignDATime(); },
                                {"AssignLevelsPanel"},
                                {"AssignDATimePanel", "AssignCategoryPanel"},
                                {}},
                      ChainCase{"CloseAssignLessonsLevel",
                                {"AssignLessonsLevelPanel", "HomePanel"},
                                [](GameManager& g) { g.CloseAssignLessonsLevel(); },
                                {"AssignLessonsCategoryPanel", "HomePanel"},
                                {"AssignLessonsLevelPanel"},
                                {}},
                      ChainCase{"OpenAssignLessonsCategory",
                                {"LibraryPanel"},
                                [](GameManager& g) { g.OpenAssignLessonsCategory(); },
                                {"AssignLessonsCategoryPanel", "HomePanel"},
                                {"LibraryPanel"},
                                {"_State:ClosedLibrary"}},
                      ChainCase{"CloseAssignDailyActivities",
                                {"AssignCategoryPanel", "AssignLevelsPanel"},
                                [](GameManager& g) { g.CloseAssignDailyActivities(); },
                                {"LibraryPanel", "ParentCornerPanel"},
                                {"AssignCategoryPanel", "AssignLevelsPanel", "AssignDATimePanel",
                                 "HomePanel"},
                                {"_State:OpenedLibrary"}},
                      ChainCase{"OpenCategoryMaths",
                                {"LibraryPanel"},
                                [](GameManager& g) { g.OpenCategoryMathsPanel(); },
                                {"CategoryMathsPanel"},
                                {"LibraryPanel"},
                                {"_State:OpenedCategoryMathsPanel"}},
                      ChainCase{"CloseCategoryYesNo",
                                {"CategoryYesNoPanel"},
                                [](GameManager& g) { g.CloseCategoryYesNoPanel(); },
                                {"LibraryPanel"},
                                {"CategoryYesNoPanel", "HomePanel"},
                                {"_State:ClosedCategoryYesNoPanel"}},
                      ChainCase{"SpinnersFromTheLibraryAndBack",
                                {"LibraryPanel"},
                                [](GameManager& g) {
                                  g.OpenCategorySpinnersPanel();
                                  g.CloseCategorySpinnersPanel();
                                },
                                {"LibraryPanel", "ParentCornerPanel"},
                                {"CategorySpinnersPanel"},
                                {}},
                      ChainCase{"ShowCategories",
                                {"ObjectsPanel"},
                                [](GameManager& g) { g.ShowCategories(); },
                                {"CategoryPanel"},
                                {"ObjectsPanel"},
                                {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Navigation, EveryCategoryMenuAnnouncesItsOwnTexts) {
  struct Menu {
    void (GameManager::*open)();
    void (GameManager::*close)();
    const char* panel;
  };
  const Menu menus[] = {
      {&GameManager::OpenCategoryAlphabetsPanel, &GameManager::CloseCategoryAlphabetsPanel,
       "CategoryAlphabetsPanel"},
      {&GameManager::OpenCategorySpellingsPanel, &GameManager::CloseCategorySpellingsPanel,
       "CategorySpellingsPanel"},
      {&GameManager::OpenCategoryPreMathsPanel, &GameManager::CloseCategoryPreMathsPanel,
       "CategoryPreMathsPanel"},
      {&GameManager::OpenCategoryMathsPanel, &GameManager::CloseCategoryMathsPanel,
       "CategoryMathsPanel"},
      {&GameManager::OpenCategoryIdentifyNounsPanel, &GameManager::CloseCategoryIdentifyNounsPanel,
       "CategoryIdentifyNounsPanel"},
      {&GameManager::OpenCategoryMemoryPanel, &GameManager::CloseCategoryMemoryPanel,
       "CategoryMemoryPanel"},
      {&GameManager::OpenCategoryMatchingPanel, &GameManager::CloseCategoryMatchingPanel,
       "CategoryMatchingPanel"},
      {&GameManager::OpenCategoryBodyPartsPanel, &GameManager::CloseCategoryBodyPartsPanel,
       "CategoryBodyPartsPanel"},
      {&GameManager::OpenCategoryTimePanel, &GameManager::CloseCategoryTimePanel,
       "CategoryTimePanel"},
      {&GameManager::OpenCategoryYesNoPanel, &GameManager::CloseCategoryYesNoPanel,
       "CategoryYesNoPanel"},
      {&GameManager::OpenCategorySequencePanel, &GameManager::CloseCategorySequencePanel,
       "CategorySequencePanel"},
  };
  TestApp app;
  for (const Menu& m : menus) {
    app.ClearSent();
    (app.gm().*m.open)();
    EXPECT_TRUE(app.PanelOn(m.panel));
    (app.gm().*m.close)();
    EXPECT_FALSE(app.PanelOn(m.panel));
    const std::string name = m.panel;
    EXPECT_EQ(app.sent(), (Strings{"_State:Opened" + name, "_State:Closed" + name}));
  }
}

TEST(Navigation, TheMessageBannerGoesOffThreeSecondsAfterTheFirstCall) {
  TestApp app;
  app.gm().OpenMessagePanel();
  app.Step(1.0);
  app.gm().OpenMessagePanel();
  app.Step(1.95);
  EXPECT_TRUE(app.PanelOn("MessagePanel"));
  app.Step(0.1);
  EXPECT_FALSE(app.PanelOn("MessagePanel"));
}

TEST(Navigation, TheAssignerShowsHalfASecondAfterItsChain) {
  TestApp app;
  app.gm().OpenAssignDailyActivities();
  EXPECT_FALSE(app.PanelOn("HomePanel"));
  app.Step(0.45);
  EXPECT_FALSE(app.PanelOn("AssignDailyActivitiesPanel"));
  app.Step(0.1);
  EXPECT_TRUE(app.PanelOn("AssignDailyActivitiesPanel"));
}

TEST(Navigation, BackToCategoriesDropsTheObjectList) {
  TestApp app;
  app.gm().categoryObjects = std::vector<std::shared_ptr<ObjectModel>>(3);
  app.gm().selectedCategory = "animals";
  app.gm().BackToCategories();
  EXPECT_FALSE(app.gm().categoryObjects.has_value());
  EXPECT_EQ(app.gm().selectedCategory, "");
}

}  // namespace
}  // namespace lumora
