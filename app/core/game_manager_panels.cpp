// GameManager: switching the shell's panels, and the state texts some switches announce.
#include <vector>

#include "app/caregiver/assign_daily_activities_manager.h"
#include "app/core/game_manager.h"
#include "app/mirror/message_grammar.h"
#include "app/mirror/web_sockets_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"

namespace lumora {

void GameManager::AnnounceState(const std::string& stateName) {
  if (!_webSocketsManager) return;
  const std::string text = mirror::StateText(stateName);
  _webSocketsManager->_state = text;
  _webSocketsManager->SendThisMessage(text);
}

// --- Low-level panel operations -------------------------------------------------------------

void GameManager::OpenHomePanel() { ShowPanel(homePanel, true); }
void GameManager::CloseHomePanel() { ShowPanel(homePanel, false); }

void GameManager::OpenLibraryPanel() {
  ShowPanel(libraryPanel, true);
  CloseHomePanel();
  AnnounceState("OpenedLibrary");
}

void GameManager::CloseLibraryPanel() {
  ShowPanel(libraryPanel, false);
  OpenHomePanel();
  AnnounceState("ClosedLibrary");
}

void GameManager::OpenParentCornerPanel() {
  ShowPanel(parentCornerPanel, true);
  CloseHomePanel();
}

void GameManager::CloseParentCornerPanel() {
  ShowPanel(parentCornerPanel, false);
  OpenHomePanel();
}

void GameManager::OpenAssignCategoryPanel() {
  ShowPanel(assignCategoryPanel, true);
  CloseParentCornerPanel();
}

void GameManager::CloseAssignCategoryPanel() {
  ShowPanel(assignCategoryPanel, false);
  OpenParentCornerPanel();
}

void GameManager::OpenAssignLevelsPanel() {
  ShowPanel(assignLevelsPanel, true);
  ShowPanel(assignCategoryPanel, false);
}

void GameManager::CloseAssignLevelsPanel() {
  ShowPanel(assignLevelsPanel, false);
  OpenAssignCategoryPanel();
}

void GameManager::OpenAssignDATimePanel() {
  ShowPanel(assignDATimePanel, true);
  CloseAssignLevelsPanel();
}

void GameManager::CloseAssignDATimePanel() {
  ShowPanel(assignDATimePanel, false);
  OpenAssignLevelsPanel();
}

void GameManager::OpenAssignLessonsCategoryPanel() { ShowPanel(assignLessonsCategoryPanel, true); }

void GameManager::CloseAssignLessonsCategoryPanel() {
  ShowPanel(assignLessonsCategoryPanel, false);
  OpenParentCornerPanel();
}

void GameManager::OpenAssignLessonsLevelPanel() {
  ShowPanel(assignLessonsLevelPanel, true);
  ShowPanel(assignLessonsCategoryPanel, false);
}

void GameManager::CloseAssignLessonsLevelPanel() {
  ShowPanel(assignLessonsLevelPanel, false);
  OpenAssignLessonsCategoryPanel();
}

void GameManager::OpenDMListPanel() { ShowPanel(dmListPanel, true); }
void GameManager::CloseDMListPanel() { ShowPanel(dmListPanel, false); }
void GameManager::OpenDMVideoPanel() { ShowPanel(dmVideoPanel, true); }
void GameManager::CloseDMVideoPanel() { ShowPanel(dmVideoPanel, false); }
void GameManager::OpenServicesPanel() { ShowPanel(servicesPanel, true); }
void GameManager::CloseServicesPanel() { ShowPanel(servicesPanel, false); }

void GameManager::OpenAssignDailyActivitiesPanel() {
  CloseHomePanel();
  StartRoutine(AssignDailyActivitiesPanelLater());
}

engine::Routine GameManager::AssignDailyActivitiesPanelLater() {
  if (addDailyActivitiesPopupOpen) CloseAddDailyActivitiesPopupPanel();
  SlideHomeMenuButtonIn();
  co_await engine::Seconds(0.5);
  ShowPanel(assignDailyActivitiesPanel, true);
}

void GameManager::CloseAssignDailyActivitiesPanel() {
  // The one-screen planner goes as well, wherever it is shown.
  ShowPanel(assignDailyActivitiesPanel, false);
  if (AssignDailyActivitiesManager* planner = OpenPlanner()) planner->gameObject().SetActive(false);
  ShowPanel(assignCategoryPanel, false);
  ShowPanel(assignLevelsPanel, false);
  ShowPanel(assignDATimePanel, false);
  OpenLibraryPanel();
}

void GameManager::CloseAssignDailyLessonsPanel() {
  ShowPanel(assignLessonsCategoryPanel, false);
  ShowPanel(assignLessonsLevelPanel, false);
  OpenLibraryPanel();
}

void GameManager::OpenHome() { OpenHomePanel(); }

AssignDailyActivitiesManager* GameManager::OpenPlanner() const {
  return engine().scenes().FindFirst<AssignDailyActivitiesManager>();
}

// --- Chains ---------------------------------------------------------------------------------

void GameManager::OpenLibrary() {
  InitSetsUi();
  CloseHomePanel();
  OpenLibraryPanel();
}

void GameManager::CloseLibrary() {
  CloseLibraryPanel();
  OpenHomePanel();
}

void GameManager::OpenParentsCorner() {
  CloseHomePanel();
  OpenParentCornerPanel();
}

void GameManager::CloseParentsCorner() {
  CloseParentCornerPanel();
  OpenHomePanel();
}

void GameManager::OpenServices() {
  CloseParentCornerPanel();
  OpenServicesPanel();
}

void GameManager::CloseServices() {
  CloseServicesPanel();
  OpenParentCornerPanel();
}

void GameManager::OpenDMList() {
  CloseParentCornerPanel();
  OpenDMListPanel();
}

void GameManager::CloseDMList() {
  CloseDMListPanel();
  OpenParentCornerPanel();
}

void GameManager::OpenDMVideo() {
  CloseDMListPanel();
  OpenDMVideoPanel();
}

void GameManager::CloseDMVideo() {
  CloseDMVideoPanel();
  OpenDMListPanel();
}

void GameManager::OpenAssignDailyActivities() {
  CloseParentCornerPanel();
  OpenAssignDailyActivitiesPanel();
}

void GameManager::CloseAssignDailyActivities() {
  CloseAssignDailyActivitiesPanel();
  OpenParentCornerPanel();
}

void GameManager::OpenAssignCategory() {
  CloseLibraryPanel();
  OpenAssignCategoryPanel();
}

void GameManager::CloseAssignCategory() {
  CloseAssignCategoryPanel();
  OpenLibraryPanel();
}

void GameManager::OpenAssignLevels() {
  ShowPanel(assignCategoryPanel, false);
  OpenAssignLevelsPanel();
}

void GameManager::CloseAssignLevels() {
  CloseAssignLevelsPanel();
  OpenAssignCategoryPanel();
}

void GameManager::OpenAssignDATime() {
  CloseAssignLevelsPanel();
  OpenAssignDATimePanel();
}

void GameManager::CloseAssignDATime() {
  CloseAssignDATimePanel();
  OpenAssignLevelsPanel();
}

void GameManager::OpenAssignLessonsCategory() {
  CloseLibraryPanel();
  OpenAssignLessonsCategoryPanel();
}

void GameManager::CloseAssignLessonsCategory() {
  CloseAssignLessonsCategoryPanel();
  OpenLibraryPanel();
}

void GameManager::OpenAssignLessonsLevel() {
  ShowPanel(assignLessonsCategoryPanel, false);
  OpenAssignLessonsLevelPanel();
}

void GameManager::CloseAssignLessonsLevel() {
  CloseAssignLessonsLevelPanel();
  OpenAssignLessonsCategoryPanel();
}

void GameManager::OpenResources() { engine::Log::Debug("resources"); }
void GameManager::CloseResources() { engine::Log::Debug("resources closed"); }

// --- Category menus ---------------------------------------------------------------------------

void GameManager::OpenCategory(engine::GameObject* panel, const std::string& name) {
  MarkDoneSets();
  ShowPanel(libraryPanel, false);
  ShowPanel(panel, true);
  AnnounceState("Opened" + name);
}

void GameManager::CloseCategory(engine::GameObject* panel, const std::string& name) {
  ShowPanel(panel, false);
  ShowPanel(libraryPanel, true);
  AnnounceState("Closed" + name);
}

#define LUMORA_CATEGORY_PANEL_OPS(Name, panel)                                                     \
  void GameManager::OpenCategory##Name##Panel() { OpenCategory(panel, "Category" #Name "Panel"); } \
  void GameManager::CloseCategory##Name##Panel() { CloseCategory(panel, "Category" #Name "Panel"); }

LUMORA_CATEGORY_PANEL_OPS(Alphabets, categoryAlphabetsPanel)
LUMORA_CATEGORY_PANEL_OPS(Spellings, categorySpellingsPanel)
LUMORA_CATEGORY_PANEL_OPS(PreMaths, categoryPreMathsPanel)
LUMORA_CATEGORY_PANEL_OPS(Maths, categoryMathsPanel)
LUMORA_CATEGORY_PANEL_OPS(IdentifyNouns, categoryIdentifyNounsPanel)
LUMORA_CATEGORY_PANEL_OPS(Memory, categoryMemoryPanel)
LUMORA_CATEGORY_PANEL_OPS(Matching, categoryMatchingPanel)
LUMORA_CATEGORY_PANEL_OPS(BodyParts, categoryBodyPartsPanel)
LUMORA_CATEGORY_PANEL_OPS(Time, categoryTimePanel)
LUMORA_CATEGORY_PANEL_OPS(YesNo, categoryYesNoPanel)
LUMORA_CATEGORY_PANEL_OPS(Sequence, categorySequencePanel)
#undef LUMORA_CATEGORY_PANEL_OPS

void GameManager::SwapPanels(engine::GameObject* off, engine::GameObject* on) {
  ShowPanel(off, false);
  ShowPanel(on, true);
}

// A lesson menu takes the place of the screen it is opened from, and its closer brings that
// screen back: the spinners menu opens from the parents' corner and from the library, and the
// library must neither stay on beneath the menu and its lesson nor lose its place to the corner.
void GameManager::OpenLessonMenu(engine::GameObject* menu, engine::GameObject* from) {
  if (!menu) return;
  std::erase_if(lessonMenuFrom_, [menu](const auto& entry) { return entry.first == menu; });
  lessonMenuFrom_.emplace_back(menu, from);
  SwapPanels(from, menu);
}

void GameManager::CloseLessonMenu(engine::GameObject* menu, engine::GameObject* usual) {
  engine::GameObject* back = usual;
  for (const auto& [shown, from] : lessonMenuFrom_) {
    if (shown == menu && from) back = from;
  }
  std::erase_if(lessonMenuFrom_, [menu](const auto& entry) { return entry.first == menu; });
  SwapPanels(menu, back);
}

void GameManager::OpenCategorySlideshowPanel() {
  OpenLessonMenu(categorySlideShowPanel, libraryPanel);
}
void GameManager::CloseCategorySlideshowPanel() {
  CloseLessonMenu(categorySlideShowPanel, libraryPanel);
}
void GameManager::OpenCategoryGoodMannersHabitsPanel() {
  OpenLessonMenu(categoryGoodMannersHabitsPanel, libraryPanel);
}
void GameManager::CloseCategoryGoodMannersHabitsPanel() {
  CloseLessonMenu(categoryGoodMannersHabitsPanel, libraryPanel);
}
void GameManager::OpenCategoryArticulationPanel() {
  OpenLessonMenu(categoryArticulationPanel, libraryPanel);
}
void GameManager::CloseCategoryArticulationPanel() {
  CloseLessonMenu(categoryArticulationPanel, libraryPanel);
}
void GameManager::OpenCategorySocialNarrativesPanel() {
  OpenLessonMenu(categorySocialNarrativesPanel, parentCornerPanel);
}
void GameManager::CloseCategorySocialNarrativesPanel() {
  CloseLessonMenu(categorySocialNarrativesPanel, parentCornerPanel);
}
void GameManager::OpenCategorySpinnersPanel() {
  OpenLessonMenu(categorySpinnersPanel, parentCornerPanel);
}
void GameManager::OpenCategorySpinnersPanelFromLibrary() {
  OpenLessonMenu(categorySpinnersPanel, libraryPanel);
}
void GameManager::CloseCategorySpinnersPanel() {
  CloseLessonMenu(categorySpinnersPanel, parentCornerPanel);
}

void GameManager::PutAwayScreens() {
  engine::GameObject* const screens[] = {homePanel,
                                         libraryPanel,
                                         parentCornerPanel,
                                         servicesPanel,
                                         dmListPanel,
                                         dmVideoPanel,
                                         assignCategoryPanel,
                                         assignLevelsPanel,
                                         assignDATimePanel,
                                         assignLessonsCategoryPanel,
                                         assignLessonsLevelPanel,
                                         assignDailyActivitiesPanel,
                                         categoryAlphabetsPanel,
                                         categorySpellingsPanel,
                                         categoryPreMathsPanel,
                                         categoryMathsPanel,
                                         categoryIdentifyNounsPanel,
                                         categoryMemoryPanel,
                                         categoryMatchingPanel,
                                         categoryBodyPartsPanel,
                                         categoryTimePanel,
                                         categoryYesNoPanel,
                                         categorySequencePanel,
                                         categorySlideShowPanel,
                                         categoryGoodMannersHabitsPanel,
                                         categoryArticulationPanel,
                                         categorySocialNarrativesPanel,
                                         categorySpinnersPanel,
                                         categoryPanel,
                                         objectsPanel,
                                         levelPanel};
  for (engine::GameObject* screen : screens) ShowPanel(screen, false);
  lessonMenuFrom_.clear();  // the lesson menus went with the rest
}

// --- Video library and other switches ------------------------------------------------------------

void GameManager::ShowCategories() {
  selectedCategory.clear();
  ShowPanel(objectsPanel, false);
  ShowPanel(categoryPanel, true);
}

void GameManager::BackToCategories() {
  ShowCategories();
  categoryObjects.reset();
}

void GameManager::OpenMessagePanel() {
  ShowPanel(messagePanel, true);
  StartRoutine(MessagePanelOff());
}

engine::Routine GameManager::MessagePanelOff() {
  co_await engine::Seconds(3);
  ShowPanel(messagePanel, false);
}

}  // namespace lumora
