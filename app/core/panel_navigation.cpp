/*
 * Moves the app between screens by switching panels on and off. Simple operations act on one panel
 * and often on the screen behind it, chains combine them into whole moves, and overlays fade and
 * slide over the current screen and are switched off by a routine half a second after closing
 * starts. InitManagers collects the links to the screen managers and finds the mirroring component
 * through which state changes are announced. Lesson menus also remember in lessonMenuFrom_ which
 * screen they replaced, so that closing them can bring it back.
 */
#include "app/core/panel_navigation.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/core/game_manager.h"
#include "app/core/screen_links.h"
#include "app/mirror/message_grammar.h"
#include "app/mirror/web_sockets_manager.h"
#include "app/motion/fading_image.h"
#include "app/motion/moving_ui.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/platform/platform.h"

namespace lumora {

void PanelNavigation::OpenSplashScreenPanel() { ShowPanel(splashScreenPanel, true); }
void PanelNavigation::InitManagers() {
  ScreenLinks::Collect(*this);
  InitWebSocketsManager();
}
// Looks the component up once and keeps the pointer. Without one the screens work as usual,
// because Send and AnnounceState both test it first.
void PanelNavigation::InitWebSocketsManager() {
  _webSocketsManager = gm_.engine().scenes().FindFirst<WebSocketsManager>();
  if (!_webSocketsManager) engine::Log::Debug("no mirroring component: nothing will be sent");
}
void PanelNavigation::SplashScreenFinished() {
  ShowPanel(splashScreenPanel, false);
  OpenHome();
  // A press made while the splash was still on screen was not aimed at home's tiles.
  gm_.engine().input().IgnorePressesUntilShown();
}
// Ignores a null panel, so a scene may leave panels out and the callers below need no tests of
// their own. It sets a state and does not toggle, so opening an open panel again does no harm.
void PanelNavigation::ShowPanel(engine::GameObject* panel, bool on) {
  if (panel) panel->SetActive(on);
}
void PanelNavigation::Send(const std::string& text) {
  if (_webSocketsManager) _webSocketsManager->SendThisMessage(text);
}
void PanelNavigation::OpenLevelMap() {
  ShowPanel(objectsPanel, false);
  ShowPanel(levelPanel, true);
}
void PanelNavigation::CloseLevelMap() {
  ShowPanel(levelPanel, false);
  ShowPanel(objectsPanel, true);
}
void PanelNavigation::OpenSetGroup() {
  gm_.gamesLevel.clear();
  ShowPanel(categoryPanel, false);
}
// Keys are matched exactly: lower case, without spaces. An unknown key gives nullptr, which
// ShowPanel accepts. The five lesson menus, such as spinners, have no key here.
engine::GameObject* PanelNavigation::CategoryPanelOf(const std::string& key) const {
  if (key == "alphabets") return categoryAlphabetsPanel;
  if (key == "spellings") return categorySpellingsPanel;
  if (key == "premaths") return categoryPreMathsPanel;
  if (key == "maths") return categoryMathsPanel;
  if (key == "identifynouns") return categoryIdentifyNounsPanel;
  if (key == "memory") return categoryMemoryPanel;
  if (key == "matching") return categoryMatchingPanel;
  if (key == "bodyparts") return categoryBodyPartsPanel;
  if (key == "time") return categoryTimePanel;
  if (key == "yesno") return categoryYesNoPanel;
  if (key == "sequence") return categorySequencePanel;
  return nullptr;
}

// Stores the text in _state before sending it, so the component holds the latest announced state.
// Send alone leaves _state untouched.
void PanelNavigation::AnnounceState(const std::string& stateName) {
  if (!_webSocketsManager) return;
  const std::string text = mirror::StateText(stateName);
  _webSocketsManager->_state = text;
  _webSocketsManager->SendThisMessage(text);
}

// --- Low-level panel operations -------------------------------------------------------------

void PanelNavigation::OpenHomePanel() { ShowPanel(homePanel, true); }
void PanelNavigation::CloseHomePanel() { ShowPanel(homePanel, false); }

// Hides home and announces the library on each call, even if the library was already showing.
void PanelNavigation::OpenLibraryPanel() {
  ShowPanel(libraryPanel, true);
  CloseHomePanel();
  AnnounceState("OpenedLibrary");
}

// Always brings home back and announces the closing. Code that goes from the library to another
// screen without passing home hides libraryPanel directly instead, as OpenCategory does.
void PanelNavigation::CloseLibraryPanel() {
  ShowPanel(libraryPanel, false);
  OpenHomePanel();
  AnnounceState("ClosedLibrary");
}

void PanelNavigation::OpenParentCornerPanel() {
  ShowPanel(parentCornerPanel, true);
  CloseHomePanel();
}

// Home comes back whoever the caller is, not only when the user leaves the corner for home.
void PanelNavigation::CloseParentCornerPanel() {
  ShowPanel(parentCornerPanel, false);
  OpenHomePanel();
}

void PanelNavigation::OpenAssignCategoryPanel() {
  ShowPanel(assignCategoryPanel, true);
  CloseParentCornerPanel();
}

void PanelNavigation::CloseAssignCategoryPanel() {
  ShowPanel(assignCategoryPanel, false);
  OpenParentCornerPanel();
}

void PanelNavigation::OpenAssignLevelsPanel() {
  ShowPanel(assignLevelsPanel, true);
  ShowPanel(assignCategoryPanel, false);
}

void PanelNavigation::CloseAssignLevelsPanel() {
  ShowPanel(assignLevelsPanel, false);
  OpenAssignCategoryPanel();
}

void PanelNavigation::OpenAssignDATimePanel() {
  ShowPanel(assignDATimePanel, true);
  CloseAssignLevelsPanel();
}

void PanelNavigation::CloseAssignDATimePanel() {
  ShowPanel(assignDATimePanel, false);
  OpenAssignLevelsPanel();
}

void PanelNavigation::OpenAssignLessonsCategoryPanel() {
  ShowPanel(assignLessonsCategoryPanel, true);
}

void PanelNavigation::CloseAssignLessonsCategoryPanel() {
  ShowPanel(assignLessonsCategoryPanel, false);
  OpenParentCornerPanel();
}

void PanelNavigation::OpenAssignLessonsLevelPanel() {
  ShowPanel(assignLessonsLevelPanel, true);
  ShowPanel(assignLessonsCategoryPanel, false);
}

void PanelNavigation::CloseAssignLessonsLevelPanel() {
  ShowPanel(assignLessonsLevelPanel, false);
  OpenAssignLessonsCategoryPanel();
}

void PanelNavigation::OpenDMListPanel() { ShowPanel(dmListPanel, true); }
void PanelNavigation::CloseDMListPanel() { ShowPanel(dmListPanel, false); }
void PanelNavigation::OpenDMVideoPanel() { ShowPanel(dmVideoPanel, true); }
void PanelNavigation::CloseDMVideoPanel() { ShowPanel(dmVideoPanel, false); }
void PanelNavigation::OpenServicesPanel() { ShowPanel(servicesPanel, true); }
void PanelNavigation::CloseServicesPanel() { ShowPanel(servicesPanel, false); }

// Home goes at once, but the new panel only follows half a second later, from the routine.
void PanelNavigation::OpenAssignDailyActivitiesPanel() {
  CloseHomePanel();
  gm_.StartRoutine(AssignDailyActivitiesPanelLater());
}

engine::Routine PanelNavigation::AssignDailyActivitiesPanelLater() {
  if (gm_.addDailyActivitiesPopupOpen) CloseAddDailyActivitiesPopupPanel();
  SlideHomeMenuButtonIn();
  // As long as the wait in OverlayOff, which gives a popup closed above time to fade out before
  // the panel appears.
  co_await engine::Seconds(0.5);
  ShowPanel(assignDailyActivitiesPanel, true);
}

// Leaves the whole assigning flow in one go: the picker screens are hidden directly, because their
// own closers would each reopen the step before.
void PanelNavigation::CloseAssignDailyActivitiesPanel() {
  // The one-screen planner goes as well, wherever it is shown.
  ShowPanel(assignDailyActivitiesPanel, false);
  ScreenLinks::Hide(OpenPlanner());
  ShowPanel(assignCategoryPanel, false);
  ShowPanel(assignLevelsPanel, false);
  ShowPanel(assignDATimePanel, false);
  OpenLibraryPanel();
}

// The lessons' counterpart, which likewise skips the step-by-step closers and ends in the library.
void PanelNavigation::CloseAssignDailyLessonsPanel() {
  ShowPanel(assignLessonsCategoryPanel, false);
  ShowPanel(assignLessonsLevelPanel, false);
  OpenLibraryPanel();
}

void PanelNavigation::OpenHome() { OpenHomePanel(); }

// Asks again at each call, so no pointer to a planner is kept here that could go stale.
AssignDailyActivitiesManager* PanelNavigation::OpenPlanner() const {
  return ScreenLinks::ShownPlanner(gm_.engine());
}

// --- Chains ---------------------------------------------------------------------------------

void PanelNavigation::OpenLibrary() {
  gm_.InitSetsUi();
  CloseHomePanel();
  OpenLibraryPanel();
}

void PanelNavigation::CloseLibrary() {
  CloseLibraryPanel();
  OpenHomePanel();
}

// Home is hidden by the panel operation too; calling it first changes nothing in the result, as
// ShowPanel sets rather than toggles.
void PanelNavigation::OpenParentsCorner() {
  CloseHomePanel();
  OpenParentCornerPanel();
}

void PanelNavigation::CloseParentsCorner() {
  CloseParentCornerPanel();
  OpenHomePanel();
}

void PanelNavigation::OpenServices() {
  CloseParentCornerPanel();
  OpenServicesPanel();
}

void PanelNavigation::CloseServices() {
  CloseServicesPanel();
  OpenParentCornerPanel();
}

void PanelNavigation::OpenDMList() {
  CloseParentCornerPanel();
  OpenDMListPanel();
}

void PanelNavigation::CloseDMList() {
  CloseDMListPanel();
  OpenParentCornerPanel();
}

void PanelNavigation::OpenDMVideo() {
  CloseDMListPanel();
  OpenDMVideoPanel();
}

void PanelNavigation::CloseDMVideo() {
  CloseDMVideoPanel();
  OpenDMListPanel();
}

void PanelNavigation::OpenAssignDailyActivities() {
  CloseParentCornerPanel();
  OpenAssignDailyActivitiesPanel();
}

void PanelNavigation::CloseAssignDailyActivities() {
  CloseAssignDailyActivitiesPanel();
  OpenParentCornerPanel();
}

void PanelNavigation::OpenAssignCategory() {
  CloseLibraryPanel();
  OpenAssignCategoryPanel();
}

void PanelNavigation::CloseAssignCategory() {
  CloseAssignCategoryPanel();
  OpenLibraryPanel();
}

void PanelNavigation::OpenAssignLevels() {
  ShowPanel(assignCategoryPanel, false);
  OpenAssignLevelsPanel();
}

void PanelNavigation::CloseAssignLevels() {
  CloseAssignLevelsPanel();
  OpenAssignCategoryPanel();
}

void PanelNavigation::OpenAssignDATime() {
  CloseAssignLevelsPanel();
  OpenAssignDATimePanel();
}

void PanelNavigation::CloseAssignDATime() {
  CloseAssignDATimePanel();
  OpenAssignLevelsPanel();
}

void PanelNavigation::OpenAssignLessonsCategory() {
  CloseLibraryPanel();
  OpenAssignLessonsCategoryPanel();
}

void PanelNavigation::CloseAssignLessonsCategory() {
  CloseAssignLessonsCategoryPanel();
  OpenLibraryPanel();
}

void PanelNavigation::OpenAssignLessonsLevel() {
  ShowPanel(assignLessonsCategoryPanel, false);
  OpenAssignLessonsLevelPanel();
}

void PanelNavigation::CloseAssignLessonsLevel() {
  CloseAssignLessonsLevelPanel();
  OpenAssignLessonsCategoryPanel();
}

// This pair switches no panel; it only writes to the log.
void PanelNavigation::OpenResources() { engine::Log::Debug("resources"); }
void PanelNavigation::CloseResources() { engine::Log::Debug("resources closed"); }

// --- Category menus ---------------------------------------------------------------------------

void PanelNavigation::OpenCategory(engine::GameObject* panel, const std::string& name) {
  gm_.MarkDoneSets();
  ShowPanel(libraryPanel, false);
  ShowPanel(panel, true);
  AnnounceState("Opened" + name);
}

// Shows the library directly for the same reason: OpenLibraryPanel would add an OpenedLibrary
// announcement to the "Closed" one.
void PanelNavigation::CloseCategory(engine::GameObject* panel, const std::string& name) {
  ShowPanel(panel, false);
  ShowPanel(libraryPanel, true);
  AnnounceState("Closed" + name);
}

// Defines the opener and closer of one category. ## pastes Name into the method names and #Name
// turns it into text, so Time gives OpenCategoryTimePanel, CloseCategoryTimePanel and the string
// "CategoryTimePanel". Renaming a category here therefore also changes the state text that is
// sent.
#define LUMORA_CATEGORY_PANEL_OPS(Name, panel)         \
  void PanelNavigation::OpenCategory##Name##Panel() {  \
    OpenCategory(panel, "Category" #Name "Panel");     \
  }                                                    \
  void PanelNavigation::CloseCategory##Name##Panel() { \
    CloseCategory(panel, "Category" #Name "Panel");    \
  }

// A category added to this list also needs its key in CategoryPanelOf and its panel in
// PutAwayScreens, or lookups by key miss it and it stays on when the screens are put away.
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

void PanelNavigation::SwapPanels(engine::GameObject* off, engine::GameObject* on) {
  ShowPanel(off, false);
  ShowPanel(on, true);
}

// A lesson menu takes the place of the screen it is opened from, and its closer brings that
// screen back: the spinners menu opens from the parents' corner and from the library, and the
// library must neither stay on beneath the menu and its lesson nor lose its place to the corner.
void PanelNavigation::OpenLessonMenu(engine::GameObject* menu, engine::GameObject* from) {
  // Without a menu the current screen must stay: hiding it would leave nothing in its place.
  if (!menu) return;
  // Keeps one entry per menu, so a menu opened a second time remembers only its latest origin.
  std::erase_if(lessonMenuFrom_, [menu](const auto& entry) { return entry.first == menu; });
  lessonMenuFrom_.emplace_back(menu, from);
  SwapPanels(from, menu);
}

// Returns to the remembered origin, or to the usual screen if there is no entry or its origin is
// null. Spinners opened from the library leave the entry (spinners, library), so closing them goes
// to the library although their usual screen is the parents' corner. After PutAwayScreens the list
// is empty and the usual screen is taken.
void PanelNavigation::CloseLessonMenu(engine::GameObject* menu, engine::GameObject* usual) {
  engine::GameObject* back = usual;
  for (const auto& [shown, from] : lessonMenuFrom_) {
    if (shown == menu && from) back = from;
  }
  // The entry has served its purpose once back is set; left in, it would steer a later close of
  // the menu.
  std::erase_if(lessonMenuFrom_, [menu](const auto& entry) { return entry.first == menu; });
  SwapPanels(menu, back);
}

void PanelNavigation::OpenCategorySlideshowPanel() {
  OpenLessonMenu(categorySlideShowPanel, libraryPanel);
}
void PanelNavigation::CloseCategorySlideshowPanel() {
  CloseLessonMenu(categorySlideShowPanel, libraryPanel);
}
void PanelNavigation::OpenCategoryGoodMannersHabitsPanel() {
  OpenLessonMenu(categoryGoodMannersHabitsPanel, libraryPanel);
}
void PanelNavigation::CloseCategoryGoodMannersHabitsPanel() {
  CloseLessonMenu(categoryGoodMannersHabitsPanel, libraryPanel);
}
void PanelNavigation::OpenCategoryArticulationPanel() {
  OpenLessonMenu(categoryArticulationPanel, libraryPanel);
}
void PanelNavigation::CloseCategoryArticulationPanel() {
  CloseLessonMenu(categoryArticulationPanel, libraryPanel);
}
// This menu and the spinners usually belong to the parents' corner, the three above to the
// library.
void PanelNavigation::OpenCategorySocialNarrativesPanel() {
  OpenLessonMenu(categorySocialNarrativesPanel, parentCornerPanel);
}
void PanelNavigation::CloseCategorySocialNarrativesPanel() {
  CloseLessonMenu(categorySocialNarrativesPanel, parentCornerPanel);
}
void PanelNavigation::OpenCategorySpinnersPanel() {
  OpenLessonMenu(categorySpinnersPanel, parentCornerPanel);
}
// Differs from the plain opener only in the origin it records; the same closer serves both.
void PanelNavigation::OpenCategorySpinnersPanelFromLibrary() {
  OpenLessonMenu(categorySpinnersPanel, libraryPanel);
}
void PanelNavigation::CloseCategorySpinnersPanel() {
  CloseLessonMenu(categorySpinnersPanel, parentCornerPanel);
}

// Hides each full screen without opening another, and announces nothing. The closers are not used
// because many of them switch a previous screen on. Overlays, the splash screen and the message
// panel are not in the list and keep their state, so the caller decides what to show next.
void PanelNavigation::PutAwayScreens() {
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

void PanelNavigation::ShowCategories() {
  selectedCategory.clear();
  ShowPanel(objectsPanel, false);
  ShowPanel(categoryPanel, true);
}

// Also drops categoryObjects, which ShowCategories alone leaves in place when the video library is
// opened.
void PanelNavigation::BackToCategories() {
  ShowCategories();
  categoryObjects.reset();
}

// The panel needs no closing by the user: the routine hides it three seconds later.
void PanelNavigation::OpenMessagePanel() {
  ShowPanel(messagePanel, true);
  gm_.StartRoutine(MessagePanelOff());
}

engine::Routine PanelNavigation::MessagePanelOff() {
  co_await engine::Seconds(3);
  ShowPanel(messagePanel, false);
}

// The fade is looked for on the panel itself and the slide on its child named "Card". Both are
// optional; a panel without them simply appears.
void PanelNavigation::OpenOverlay(engine::GameObject* panel) {
  if (!panel) return;
  panel->SetActive(true);
  if (auto* fade = panel->Get<FadingImage>()) fade->FadeIn(0.5f);
  if (engine::GameObject* card = panel->FindChild("Card")) {
    if (auto* move = card->Get<MovingUI>()) move->MoveIn(0.25f);
  }
}

// Starts the closing and returns at once: the card slides for 0.25 s, the fade takes 0.5 s, and
// only then does OverlayOff hide the panel and run whenClosed. Code after a call to this therefore
// runs while the panel is still visible. A null panel returns early and whenClosed is not called.
void PanelNavigation::CloseOverlay(engine::GameObject* panel, std::function<void()> whenClosed) {
  if (!panel) return;
  if (engine::GameObject* card = panel->FindChild("Card")) {
    if (auto* move = card->Get<MovingUI>()) move->MoveOut(0.25f);
  }
  if (auto* fade = panel->Get<FadingImage>()) fade->FadeOut(0.5f);
  gm_.StartRoutine(OverlayOff(panel, std::move(whenClosed)));
}

// Takes its parameters by value because the coroutine goes on after CloseOverlay has returned. The
// panel is a plain pointer, so the object must still exist when the wait ends.
engine::Routine PanelNavigation::OverlayOff(engine::GameObject* panel,
                                            std::function<void()> whenClosed) {
  // Matches the 0.5 s given to FadeOut; a shorter wait would cut the fade off, so change the two
  // together.
  co_await engine::Seconds(0.5);
  panel->SetActive(false);
  if (whenClosed) whenClosed();
}

void PanelNavigation::SlideHomeMenuButtonIn() { ScreenLinks::MoveInUI(_homeManager); }

void PanelNavigation::OpenMenu() {
  OpenOverlay(menuPanel);
  AnnounceState("OpenedMenu");
}

// The closed state is announced as the fade begins, not when the panel is finally off.
void PanelNavigation::CloseMenu() {
  CloseOverlay(menuPanel);
  AnnounceState("ClosedMenu");
  SlideHomeMenuButtonIn();
}

// The five overlay pairs from here to the parent lock only fade and slide; they announce no state
// and leave home's buttons alone.
void PanelNavigation::OpenLogin() { OpenOverlay(loginPanel); }
void PanelNavigation::CloseLogin() { CloseOverlay(loginPanel); }
void PanelNavigation::OpenRegister() { OpenOverlay(registerPanel); }
void PanelNavigation::CloseRegister() { CloseOverlay(registerPanel); }
void PanelNavigation::OpenForgotPassword() { OpenOverlay(forgotPasswordPanel); }
void PanelNavigation::CloseForgotPassword() { CloseOverlay(forgotPasswordPanel); }
void PanelNavigation::OpenHowToUseThisApp() { OpenOverlay(howToUsePanel); }
void PanelNavigation::CloseHowToUseThisApp() { CloseOverlay(howToUsePanel); }
void PanelNavigation::OpenParentLock() { OpenOverlay(parentLockPanel); }
void PanelNavigation::CloseParentLock() { CloseOverlay(parentLockPanel); }

// "ContactUs" is reached from the menu, so the menu makes way for the popup and ClosePopupPanel
// opens it again. Other popups leave the menu as it is.
void PanelNavigation::OpenPopupPanel(const std::string& panelInfo) {
  if (panelInfo == "ContactUs") CloseMenu();
  OpenOverlay(popupPanel);
}

void PanelNavigation::ClosePopupPanel(const std::string& panelInfo) {
  // popupInfo is cleared only once the panel is off, so it keeps its value throughout the fade.
  CloseOverlay(popupPanel, [this] { popupInfo.clear(); });
  if (panelInfo == "ContactUs") OpenMenu();
}

void PanelNavigation::OpenAddDailyActivitiesPopupPanel() {
  gm_.addDailyActivitiesPopupOpen = true;
  OpenOverlay(addDailyActivitiesPopupPanel);
}

// The flag stays true during the half-second fade and drops in the callback.
// AssignDailyActivitiesPanelLater reads it to decide whether the popup has to be closed first.
void PanelNavigation::CloseAddDailyActivitiesPopupPanel() {
  CloseOverlay(addDailyActivitiesPopupPanel, [this] { gm_.addDailyActivitiesPopupOpen = false; });
  SlideHomeMenuButtonIn();
}

void PanelNavigation::OpenAddDailyLessonsPopupPanel() { OpenOverlay(addDailyLessonsPopupPanel); }

void PanelNavigation::CloseAddDailyLessonsPopupPanel() {
  CloseOverlay(addDailyLessonsPopupPanel);
  SlideHomeMenuButtonIn();
}

void PanelNavigation::OpenAssignDailyExercisesPopupPanel() {
  OpenOverlay(assignDailyExercisesPopupPanel);
}

// Passes the step on to the picker the key belongs to. A plain key and its "Previous" form reach
// the same manager, so "AssignTime" and "PreviousAssignedTime" both go to _assignDaTimeManager,
// and reassign alone carries the user's choice. A key that matches no pair does nothing.
void PanelNavigation::PickerStep(const std::string& key, bool reassign) {
  if (key == "AssignCategory" || key == "PreviousAssignedCategory") {
    ScreenLinks::PickerStep(_assignCategoryManager, reassign);
  }
  if (key == "AssignLevels" || key == "PreviousAssignedLevels") {
    ScreenLinks::PickerStep(_assignLevelsManager, reassign);
  }
  if (key == "AssignTime" || key == "PreviousAssignedTime") {
    ScreenLinks::PickerStep(_assignDaTimeManager, reassign);
  }
  if (key == "AssignLessonsCategory" || key == "PreviousAssignedLessonsCategory") {
    ScreenLinks::PickerStep(_assignLessonsCategoryManager, reassign);
  }
  if (key == "AssignLessonsLevel" || key == "PreviousAssignedLessonsLevel") {
    ScreenLinks::PickerStep(_assignLessonsLevelsManager, reassign);
  }
}

// panelInfo tells which screen the popup covered, and so what happens beneath it: home's buttons
// slide in, the planner's do, or the picker named by the key takes its step with reassign false.
void PanelNavigation::CloseAssignDailyActivitiesPopupPanel(const std::string& panelInfo) {
  CloseOverlay(assignDailyExercisesPopupPanel);
  if (panelInfo == "AssignDailyExercises" || panelInfo == "FinishedDailyActivities") {
    SlideHomeMenuButtonIn();
  } else if (panelInfo == "PreviousAssignment" || panelInfo == "AddSetCount" ||
             panelInfo == "AddLevels") {
    // The one-screen planner slid its buttons out for these: they come back.
    ScreenLinks::MoveInUI(OpenPlanner());
  } else {
    PickerStep(panelInfo, false);
  }
}

void PanelNavigation::OpenAssignDailyLessonsPopupPanel() {
  OpenOverlay(assignDailyLessonsPopupPanel);
}

// Works like the activities version, except that the first two cases bring back the library's
// buttons rather than home's.
void PanelNavigation::CloseAssignDailyLessonsPopupPanel(const std::string& panelInfo) {
  CloseOverlay(assignDailyLessonsPopupPanel);
  if (panelInfo == "AssignDailyLessons" || panelInfo == "FinishedDailyLessons") {
    ScreenLinks::MoveInUI(_libraryManager);
  } else {
    PickerStep(panelInfo, false);
  }
}

// Carries out the popup's action and then closes it, in that order. Without a home manager the
// first two cases do nothing but close.
void PanelNavigation::ActionAssignDailyActivitiesPopupPanel(const std::string& panelInfo) {
  if (panelInfo == "AssignDailyExercises" && _homeManager) {
    SlideHomeMenuButtonIn();
    ScreenLinks::OpenParentsCorner(_homeManager);
  } else if (panelInfo == "FinishedDailyActivities" && _homeManager) {
    SlideHomeMenuButtonIn();
    ScreenLinks::OpenLibrary(_homeManager);
  } else if (panelInfo.rfind("Previous", 0) == 0) {
    PickerStep(panelInfo, true);
  }
  CloseAssignDailyActivitiesPopupPanel(panelInfo);
}

void PanelNavigation::ActionAssignDailyLessonsPopupPanel(const std::string& panelInfo) {
  if (panelInfo == "AssignDailyLessons") {
    // CloseLibrary switches home on and OpenParentsCorner switches it off again, so the two must
    // stay in this order.
    CloseLibrary();
    OpenParentsCorner();
  } else if (panelInfo == "FinishedDailyLessons" && _homeManager) {
    SlideHomeMenuButtonIn();
    ScreenLinks::OpenLibrary(_homeManager);
  } else if (panelInfo.rfind("Previous", 0) == 0) {
    PickerStep(panelInfo, true);
  }
  CloseAssignDailyLessonsPopupPanel(panelInfo);
}

// Both overlays are active for half a second, one fading out while the other fades in.
void PanelNavigation::LoginToRegister() {
  CloseLogin();
  OpenRegister();
}

void PanelNavigation::RegisterToLogin() {
  CloseRegister();
  OpenLogin();
}

// Replays the fade and slide on the menu and announces OpenedMenu once more.
void PanelNavigation::MenuRefresh() { OpenMenu(); }

// parentLockInfo names what was waiting behind the lock. A value other than the two handled here
// just closes the lock.
void PanelNavigation::ParentalLockPassed() {
  CloseParentLock();
  if (parentLockInfo == "PermissionDeleteAccount") {
    gm_.LumoraAccountDeleteRequest();
  } else if (parentLockInfo == "PermissionOpenServices") {
    OpenServices();
  }
  // Cleared after the comparisons, so that passing the lock later does not repeat this action.
  parentLockInfo.clear();
}

// The platform decides which addresses it takes; a refusal only leaves a warning, which does not
// include the address.
void PanelNavigation::OpenWebsite(const std::string& url) {
  if (!gm_.engine().service<engine::Platform>().OpenUrl(url)) {
    engine::Log::Warning("that address is not opened: only web and mail addresses are");
  }
}

void PanelNavigation::OpenVideoCategory(const std::string& category) {
  selectedCategory = category;
  // Set on each call, even if the same category is picked again.
  categoryChanged = true;
  ShowPanel(categoryPanel, false);
  ShowPanel(objectsPanel, true);
}

// Hides the library directly because CloseLibraryPanel would open home behind the categories; the
// announcement it would have made is therefore sent here.
void PanelNavigation::OpenVideoLibrary() {
  ShowPanel(libraryPanel, false);
  AnnounceState("ClosedLibrary");
  ShowCategories();
}

void PanelNavigation::CloseVideoLibrary() {
  selectedCategory.clear();
  ShowPanel(categoryPanel, false);
  OpenLibraryPanel();  // back where it was opened from
}

// Goes through Send, so a message about play does not overwrite the screen state kept in _state.
void PanelNavigation::SendPlayingText(std::string_view className, std::string_view action) {
  Send(mirror::PlayingText(className, action));
}

// Only x and y of the point are sent; z is left out.
void PanelNavigation::SendCoordinateText(std::string_view className, std::string_view lineAction,
                                         engine::Vec3 point) {
  Send(mirror::CoordinateText(className, lineAction, point.x, point.y));
}

}  // namespace lumora
