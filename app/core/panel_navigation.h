#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/backend/backend_records.h"
#include "engine/core/routine.h"

namespace lumora::engine {
class GameObject;
struct Vec3;
}  // namespace lumora::engine

namespace lumora {

class GameManager;
class WebSocketsManager;
class HomeManager;
class LoginManager;
class LibraryManager;
class AssignDailyActivitiesManager;
class AssignCategoryManager;
class AssignLevelsManager;
class AssignDATimeManager;
class AssignLessonsCategoryManager;
class AssignLessonsLevelsManager;
class CategoryManager;
class ObjectsManager;

// Panel navigation: the main scene's panels and screen components, the switches and chains
// between screens, the category and lesson menus, the video library and the overlays.
// GameManager owns it and forwards the names it gives.
class PanelNavigation {
 public:
  explicit PanelNavigation(GameManager& gm) : gm_(gm) {}

  // --- Library screen: "Exercises" or "Lessons".
  std::string lessonsOrExercisesSelected;

  // --- Video library, playlist and demonstration videos.
  bool categoryChanged = false;
  std::string selectedCategory;
  int selectedObjectIndex = -1;  // the object last tapped in the list; -1 = none
  // The objects are shared so that the playlist holds the same ones, by identity; the list
  // is dropped by BackToCategories.
  std::optional<std::vector<std::shared_ptr<ObjectModel>>> categoryObjects;
  std::optional<std::vector<std::shared_ptr<ObjectModel>>> playlistObjects;
  std::string dmVideo;

  // --- What the next popup or gate is for.
  std::string _assignDailyExercisesPopupInfo;
  std::string _assignDailyLessonsPopupInfo;
  std::string parentLockInfo;
  std::string popupInfo;

  // --- Scene-supplied lists and sprites (never written by code).
  std::vector<CategoryModel> categories;

  // --- Panels of the main scene.
  engine::GameObject* splashScreenPanel = nullptr;
  engine::GameObject* categoryPanel = nullptr;
  engine::GameObject* objectsPanel = nullptr;
  engine::GameObject* howToUsePanel = nullptr;
  engine::GameObject* loginPanel = nullptr;
  engine::GameObject* forgotPasswordPanel = nullptr;
  engine::GameObject* registerPanel = nullptr;
  engine::GameObject* menuPanel = nullptr;
  engine::GameObject* levelPanel = nullptr;
  engine::GameObject* parentLockPanel = nullptr;
  engine::GameObject* homePanel = nullptr;
  engine::GameObject* libraryPanel = nullptr;
  engine::GameObject* assignDailyActivitiesPanel = nullptr;
  engine::GameObject* assignDailyExercisesPopupPanel = nullptr;
  engine::GameObject* assignDailyLessonsPopupPanel = nullptr;
  engine::GameObject* categoryAlphabetsPanel = nullptr;
  engine::GameObject* categorySpellingsPanel = nullptr;
  engine::GameObject* categoryPreMathsPanel = nullptr;
  engine::GameObject* categoryMathsPanel = nullptr;
  engine::GameObject* categoryIdentifyNounsPanel = nullptr;
  engine::GameObject* categoryMemoryPanel = nullptr;
  engine::GameObject* categoryMatchingPanel = nullptr;
  engine::GameObject* categoryBodyPartsPanel = nullptr;
  engine::GameObject* categoryTimePanel = nullptr;
  engine::GameObject* categoryYesNoPanel = nullptr;
  engine::GameObject* categorySequencePanel = nullptr;
  engine::GameObject* categorySlideShowPanel = nullptr;
  engine::GameObject* categoryGoodMannersHabitsPanel = nullptr;
  engine::GameObject* categoryArticulationPanel = nullptr;
  engine::GameObject* categorySocialNarrativesPanel = nullptr;
  engine::GameObject* categorySpinnersPanel = nullptr;
  engine::GameObject* addDailyActivitiesPopupPanel = nullptr;
  engine::GameObject* addDailyLessonsPopupPanel = nullptr;
  engine::GameObject* parentCornerPanel = nullptr;
  engine::GameObject* assignCategoryPanel = nullptr;
  engine::GameObject* assignLevelsPanel = nullptr;
  engine::GameObject* assignDATimePanel = nullptr;
  engine::GameObject* assignLessonsCategoryPanel = nullptr;
  engine::GameObject* assignLessonsLevelPanel = nullptr;
  engine::GameObject* dmListPanel = nullptr;
  engine::GameObject* dmVideoPanel = nullptr;
  engine::GameObject* servicesPanel = nullptr;
  engine::GameObject* popupPanel = nullptr;
  engine::GameObject* messagePanel = nullptr;
  engine::GameObject* MainCamera = nullptr;
  engine::GameObject* eventSystem = nullptr;
  engine::GameObject* mainCanvas = nullptr;
  engine::GameObject* loading = nullptr;
  engine::GameObject* dateFormatTest = nullptr;

  // --- Screen components, collected at start-up.
  HomeManager* _homeManager = nullptr;
  LoginManager* _loginManager = nullptr;
  LibraryManager* _libraryManager = nullptr;
  AssignDailyActivitiesManager* _assignDailyActivitiesManager = nullptr;
  AssignCategoryManager* _assignCategoryManager = nullptr;
  AssignLevelsManager* _assignLevelsManager = nullptr;
  AssignDATimeManager* _assignDaTimeManager = nullptr;
  AssignLessonsCategoryManager* _assignLessonsCategoryManager = nullptr;
  AssignLessonsLevelsManager* _assignLessonsLevelsManager = nullptr;
  CategoryManager* _categoryManager = nullptr;
  ObjectsManager* _objectsManager = nullptr;
  WebSocketsManager* _webSocketsManager = nullptr;

  // --- Start-up.
  void OpenSplashScreenPanel();
  void InitManagers();
  void InitWebSocketsManager();
  void SplashScreenFinished();

  // --- Set launch. Returns whether a scene is being loaded for the set.
  void OpenLevelMap();
  void CloseLevelMap();
  void OpenSetGroup();

  // --- Play modes and the return from a set.
  // The category menu panel of a category key, or nullptr.
  engine::GameObject* CategoryPanelOf(const std::string& categoryKey) const;

  // --- Panel navigation: low-level panel switches.
  void OpenHomePanel();
  void CloseHomePanel();
  void OpenLibraryPanel();
  void CloseLibraryPanel();
  void OpenParentCornerPanel();
  void CloseParentCornerPanel();
  void OpenAssignCategoryPanel();
  void CloseAssignCategoryPanel();
  void OpenAssignLevelsPanel();
  void CloseAssignLevelsPanel();
  void OpenAssignDATimePanel();
  void CloseAssignDATimePanel();
  void OpenAssignLessonsCategoryPanel();
  void CloseAssignLessonsCategoryPanel();
  void OpenAssignLessonsLevelPanel();
  void CloseAssignLessonsLevelPanel();
  void OpenDMListPanel();
  void CloseDMListPanel();
  void OpenDMVideoPanel();
  void CloseDMVideoPanel();
  void OpenServicesPanel();
  void CloseServicesPanel();
  void OpenAssignDailyActivitiesPanel();
  void CloseAssignDailyActivitiesPanel();
  void CloseAssignDailyLessonsPanel();
  void OpenHome();
  // Every screen of the shell off (home, the library, the parents' corner and the screens
  // behind it, the pickers, the category and lesson menus, the video library); the overlays
  // and the splash keep their state. A set opened next shows with nothing of the shell over
  // it, and its return shows its own category menu alone.
  void PutAwayScreens();
  // The one-screen planner that is shown, in any scene, or nullptr.
  AssignDailyActivitiesManager* OpenPlanner() const;

  // --- Panel navigation: chains.
  void OpenLibrary();
  void CloseLibrary();
  void OpenParentsCorner();
  void CloseParentsCorner();
  void OpenServices();
  void CloseServices();
  void OpenDMList();
  void CloseDMList();
  void OpenDMVideo();
  void CloseDMVideo();
  void OpenAssignDailyActivities();
  void CloseAssignDailyActivities();
  void OpenAssignCategory();
  void CloseAssignCategory();
  void OpenAssignLevels();
  void CloseAssignLevels();
  void OpenAssignDATime();
  void CloseAssignDATime();
  void OpenAssignLessonsCategory();
  void CloseAssignLessonsCategory();
  void OpenAssignLessonsLevel();
  void CloseAssignLessonsLevel();
  void OpenResources();
  void CloseResources();

  // --- Category menus.
  void OpenCategoryAlphabetsPanel();
  void CloseCategoryAlphabetsPanel();
  void OpenCategorySpellingsPanel();
  void CloseCategorySpellingsPanel();
  void OpenCategoryPreMathsPanel();
  void CloseCategoryPreMathsPanel();
  void OpenCategoryMathsPanel();
  void CloseCategoryMathsPanel();
  void OpenCategoryIdentifyNounsPanel();
  void CloseCategoryIdentifyNounsPanel();
  void OpenCategoryMemoryPanel();
  void CloseCategoryMemoryPanel();
  void OpenCategoryMatchingPanel();
  void CloseCategoryMatchingPanel();
  void OpenCategoryBodyPartsPanel();
  void CloseCategoryBodyPartsPanel();
  void OpenCategoryTimePanel();
  void CloseCategoryTimePanel();
  void OpenCategoryYesNoPanel();
  void CloseCategoryYesNoPanel();
  void OpenCategorySequencePanel();
  void CloseCategorySequencePanel();
  void OpenCategorySlideshowPanel();
  void CloseCategorySlideshowPanel();
  void OpenCategoryGoodMannersHabitsPanel();
  void CloseCategoryGoodMannersHabitsPanel();
  void OpenCategoryArticulationPanel();
  void CloseCategoryArticulationPanel();
  void OpenCategorySocialNarrativesPanel();
  void CloseCategorySocialNarrativesPanel();
  void OpenCategorySpinnersPanel();
  // The library's spinners tile: the menu in the library's place, and back to the library.
  void OpenCategorySpinnersPanelFromLibrary();
  void CloseCategorySpinnersPanel();
  // A lesson menu shown in place of the screen it is opened from, which it remembers.
  void OpenLessonMenu(engine::GameObject* menu, engine::GameObject* from);
  // The menu off and the screen it was opened from on; `usual` when it was not opened through
  // OpenLessonMenu.
  void CloseLessonMenu(engine::GameObject* menu, engine::GameObject* usual);

  // --- Video library and other switches.
  void ShowCategories();
  void BackToCategories();
  // A category tile of the video library: the category's list, fetched anew.
  void OpenVideoCategory(const std::string& category);
  // The video library's categories closed: home again.
  // The video library's categories, opened from the library's lessons tab.
  void OpenVideoLibrary();
  void CloseVideoLibrary();

  // --- Animal games, opened from the level map. They play in no mode, so they show no finish
  // panel, are not recorded as done (their numbers are alphabet set IDs too) and return to the
  // level map.
  void OpenMessagePanel();
  // Sends "_State:<stateName>" and keeps it in the mirroring component.
  void AnnounceState(const std::string& stateName);

  // --- Overlay panels and popups: the panel on, its backdrop fading in over 0.5 s and its
  // card sliding in over 0.25 s; closing slides and fades out and switches it off 0.5 s later.
  void OpenOverlay(engine::GameObject* panel);
  void CloseOverlay(engine::GameObject* panel, std::function<void()> whenClosed = {});
  void OpenMenu();
  void CloseMenu();
  void OpenLogin();
  void CloseLogin();
  void OpenRegister();
  void CloseRegister();
  void OpenForgotPassword();
  void CloseForgotPassword();
  void OpenHowToUseThisApp();
  void CloseHowToUseThisApp();
  void OpenParentLock();
  void CloseParentLock();
  void OpenPopupPanel(const std::string& panelInfo);
  void ClosePopupPanel(const std::string& panelInfo);
  void OpenAddDailyActivitiesPopupPanel();
  void CloseAddDailyActivitiesPopupPanel();
  void OpenAddDailyLessonsPopupPanel();
  void CloseAddDailyLessonsPopupPanel();
  void OpenAssignDailyExercisesPopupPanel();
  void CloseAssignDailyActivitiesPopupPanel(const std::string& panelInfo);
  void OpenAssignDailyLessonsPopupPanel();
  void CloseAssignDailyLessonsPopupPanel(const std::string& panelInfo);
  void LoginToRegister();
  void RegisterToLogin();
  void MenuRefresh();
  void ActionAssignDailyActivitiesPopupPanel(const std::string& panelInfo);
  void ActionAssignDailyLessonsPopupPanel(const std::string& panelInfo);
  void ParentalLockPassed();
  // Opens an address in the system browser.
  void OpenWebsite(const std::string& url);

  // --- Inner steps and state.
  void ShowPanel(engine::GameObject* panel, bool on);
  void SwapPanels(engine::GameObject* off, engine::GameObject* on);
  // Sends a mirroring text, if the component is there.
  void Send(const std::string& text);
  // "_Playing:<class>_<action>" and a line point's text, for the activity scenes.
  void SendPlayingText(std::string_view className, std::string_view action);
  void SendCoordinateText(std::string_view className, std::string_view lineAction,
                          engine::Vec3 point);
  // The shared pattern of the exercise category menus.
  void OpenCategory(engine::GameObject* panel, const std::string& name);
  void CloseCategory(engine::GameObject* panel, const std::string& name);
  engine::Routine AssignDailyActivitiesPanelLater();
  engine::Routine MessagePanelOff();
  engine::Routine OverlayOff(engine::GameObject* panel, std::function<void()> whenClosed);
  // The daily popups' picker steps, by key: the picker's MoveInUI, then (confirming a
  // "Previous..." key) its Reassign.
  void PickerStep(const std::string& panelInfo, bool reassign);
  void SlideHomeMenuButtonIn();

  // Each open lesson menu with the screen it was opened from.
  std::vector<std::pair<engine::GameObject*, engine::GameObject*>> lessonMenuFrom_;

 private:
  GameManager& gm_;
};

}  // namespace lumora
