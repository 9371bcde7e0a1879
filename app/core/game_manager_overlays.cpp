// GameManager: overlay panels and popups, the menu's login switch and the gate's pass.
#include "app/caregiver/assign_category_manager.h"
#include "app/caregiver/assign_daily_activities_manager.h"
#include "app/caregiver/assign_da_time_manager.h"
#include "app/caregiver/assign_lessons_category_manager.h"
#include "app/caregiver/assign_lessons_levels_manager.h"
#include "app/caregiver/assign_levels_manager.h"
#include "app/core/game_manager.h"
#include "app/motion/fading_image.h"
#include "app/motion/moving_ui.h"
#include "app/shell/home_manager.h"
#include "app/shell/library_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/main/engine.h"
#include "engine/platform/platform.h"

namespace lumora {

void GameManager::OpenOverlay(engine::GameObject* panel) {
  if (!panel) return;
  panel->SetActive(true);
  if (auto* fade = panel->Get<FadingImage>()) fade->FadeIn(0.5f);
  if (engine::GameObject* card = panel->FindChild("Card")) {
    if (auto* move = card->Get<MovingUI>()) move->MoveIn(0.25f);
  }
}

void GameManager::CloseOverlay(engine::GameObject* panel, std::function<void()> whenClosed) {
  if (!panel) return;
  if (engine::GameObject* card = panel->FindChild("Card")) {
    if (auto* move = card->Get<MovingUI>()) move->MoveOut(0.25f);
  }
  if (auto* fade = panel->Get<FadingImage>()) fade->FadeOut(0.5f);
  StartRoutine(OverlayOff(panel, std::move(whenClosed)));
}

engine::Routine GameManager::OverlayOff(engine::GameObject* panel,
                                        std::function<void()> whenClosed) {
  co_await engine::Seconds(0.5);
  panel->SetActive(false);
  if (whenClosed) whenClosed();
}

void GameManager::SlideHomeMenuButtonIn() {
  if (_homeManager) _homeManager->MoveInUI();
}

void GameManager::OpenMenu() {
  OpenOverlay(menuPanel);
  AnnounceState("OpenedMenu");
}

void GameManager::CloseMenu() {
  CloseOverlay(menuPanel);
  AnnounceState("ClosedMenu");
  SlideHomeMenuButtonIn();
}

void GameManager::OpenLogin() { OpenOverlay(loginPanel); }
void GameManager::CloseLogin() { CloseOverlay(loginPanel); }
void GameManager::OpenRegister() { OpenOverlay(registerPanel); }
void GameManager::CloseRegister() { CloseOverlay(registerPanel); }
void GameManager::OpenForgotPassword() { OpenOverlay(forgotPasswordPanel); }
void GameManager::CloseForgotPassword() { CloseOverlay(forgotPasswordPanel); }
void GameManager::OpenHowToUseThisApp() { OpenOverlay(howToUsePanel); }
void GameManager::CloseHowToUseThisApp() { CloseOverlay(howToUsePanel); }
void GameManager::OpenParentLock() { OpenOverlay(parentLockPanel); }
void GameManager::CloseParentLock() { CloseOverlay(parentLockPanel); }

void GameManager::OpenPopupPanel(const std::string& panelInfo) {
  if (panelInfo == "ContactUs") CloseMenu();
  OpenOverlay(popupPanel);
}

void GameManager::ClosePopupPanel(const std::string& panelInfo) {
  CloseOverlay(popupPanel, [this] { popupInfo.clear(); });
  if (panelInfo == "ContactUs") OpenMenu();
}

void GameManager::OpenAddDailyActivitiesPopupPanel() {
  addDailyActivitiesPopupOpen = true;
  OpenOverlay(addDailyActivitiesPopupPanel);
}

void GameManager::CloseAddDailyActivitiesPopupPanel() {
  CloseOverlay(addDailyActivitiesPopupPanel, [this] { addDailyActivitiesPopupOpen = false; });
  SlideHomeMenuButtonIn();
}

void GameManager::OpenAddDailyLessonsPopupPanel() { OpenOverlay(addDailyLessonsPopupPanel); }

void GameManager::CloseAddDailyLessonsPopupPanel() {
  CloseOverlay(addDailyLessonsPopupPanel);
  SlideHomeMenuButtonIn();
}

void GameManager::OpenAssignDailyExercisesPopupPanel() {
  OpenOverlay(assignDailyExercisesPopupPanel);
}

void GameManager::PickerStep(const std::string& key, bool reassign) {
  auto step = [reassign](auto* picker) {
    if (!picker) return;
    picker->MoveInUI();
    if (reassign) picker->Reassign();
  };
  if (key == "AssignCategory" || key == "PreviousAssignedCategory") step(_assignCategoryManager);
  if (key == "AssignLevels" || key == "PreviousAssignedLevels") step(_assignLevelsManager);
  if (key == "AssignTime" || key == "PreviousAssignedTime") step(_assignDaTimeManager);
  if (key == "AssignLessonsCategory" || key == "PreviousAssignedLessonsCategory") {
    step(_assignLessonsCategoryManager);
  }
  if (key == "AssignLessonsLevel" || key == "PreviousAssignedLessonsLevel") {
    step(_assignLessonsLevelsManager);
  }
}

void GameManager::CloseAssignDailyActivitiesPopupPanel(const std::string& panelInfo) {
  CloseOverlay(assignDailyExercisesPopupPanel);
  if (panelInfo == "AssignDailyExercises" || panelInfo == "FinishedDailyActivities") {
    SlideHomeMenuButtonIn();
  } else if (panelInfo == "PreviousAssignment" || panelInfo == "AddSetCount" ||
             panelInfo == "AddLevels") {
    // The one-screen planner slid its buttons out for these: they come back.
    if (AssignDailyActivitiesManager* planner = OpenPlanner()) planner->MoveInUI();
  } else {
    PickerStep(panelInfo, false);
  }
}

void GameManager::OpenAssignDailyLessonsPopupPanel() { OpenOverlay(assignDailyLessonsPopupPanel); }

void GameManager::CloseAssignDailyLessonsPopupPanel(const std::string& panelInfo) {
  CloseOverlay(assignDailyLessonsPopupPanel);
  if (panelInfo == "AssignDailyLessons" || panelInfo == "FinishedDailyLessons") {
    if (_libraryManager) _libraryManager->MoveInUI();
  } else {
    PickerStep(panelInfo, false);
  }
}

void GameManager::ActionAssignDailyActivitiesPopupPanel(const std::string& panelInfo) {
  if (panelInfo == "AssignDailyExercises" && _homeManager) {
    SlideHomeMenuButtonIn();
    _homeManager->OpenParentsCorner();
  } else if (panelInfo == "FinishedDailyActivities" && _homeManager) {
    SlideHomeMenuButtonIn();
    _homeManager->OpenLibrary();
  } else if (panelInfo.rfind("Previous", 0) == 0) {
    PickerStep(panelInfo, true);
  }
  CloseAssignDailyActivitiesPopupPanel(panelInfo);
}

void GameManager::ActionAssignDailyLessonsPopupPanel(const std::string& panelInfo) {
  if (panelInfo == "AssignDailyLessons") {
    CloseLibrary();
    OpenParentsCorner();
  } else if (panelInfo == "FinishedDailyLessons" && _homeManager) {
    SlideHomeMenuButtonIn();
    _homeManager->OpenLibrary();
  } else if (panelInfo.rfind("Previous", 0) == 0) {
    PickerStep(panelInfo, true);
  }
  CloseAssignDailyLessonsPopupPanel(panelInfo);
}

void GameManager::LoginToRegister() {
  CloseLogin();
  OpenRegister();
}

void GameManager::RegisterToLogin() {
  CloseRegister();
  OpenLogin();
}

void GameManager::MenuRefresh() { OpenMenu(); }

void GameManager::MenuLoginLogout() {
  if (currentUser) {
    currentUser.reset();
    userLoggedIn = false;
    currentLoginData = LoginData{};
    SaveData();
    CloseMenu();
  } else {
    CloseMenu();
    OpenLogin();
  }
}

void GameManager::ParentalLockPassed() {
  CloseParentLock();
  if (parentLockInfo == "PermissionDeleteAccount") {
    LumoraAccountDeleteRequest();
  } else if (parentLockInfo == "PermissionOpenServices") {
    OpenServices();
  }
  parentLockInfo.clear();
}

void GameManager::OpenWebsite(const std::string& url) {
  if (!engine().service<engine::Platform>().OpenUrl(url)) {
    engine::Log::Warning("that address is not opened: only web and mail addresses are");
  }
}

}  // namespace lumora
