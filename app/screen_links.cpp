/*
 * Connects panel navigation to the concrete screens. Collect turns the panel objects held by the
 * navigation into typed component pointers, and the other methods pass a request on to such a
 * pointer. Those forwarding calls accept null and then do nothing, so a scene may leave a panel
 * out.
 */
#include "app/core/screen_links.h"

#include <type_traits>

#include "app/backend/panels/login_manager.h"
#include "app/caregiver/assign_category_manager.h"
#include "app/caregiver/assign_da_time_manager.h"
#include "app/caregiver/assign_daily_activities_manager.h"
#include "app/caregiver/assign_lessons_category_manager.h"
#include "app/caregiver/assign_lessons_levels_manager.h"
#include "app/caregiver/assign_levels_manager.h"
#include "app/core/panel_navigation.h"
#include "app/shell/category_manager.h"
#include "app/shell/home_manager.h"
#include "app/shell/library_manager.h"
#include "app/shell/objects_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"

namespace lumora {

namespace {

// Takes the shared base class, so one body serves the five pickers. The slide-in starts before
// Reassign runs.
void Step(AssignmentPicker* picker, bool reassign) {
  if (!picker) return;
  picker->MoveInUI();
  if (reassign) picker->Reassign();
}

}  // namespace

void ScreenLinks::Collect(PanelNavigation& nav) {
  // The type of the target pointer decides which component is looked up: passing nav._homeManager
  // searches for a HomeManager. A missing panel stores null, replacing whatever the pointer held.
  auto from = [](engine::GameObject* panel, auto*& out) {
    using T = std::remove_pointer_t<std::remove_reference_t<decltype(out)>>;
    out = panel ? panel->Get<T>() : nullptr;
  };
  from(nav.homePanel, nav._homeManager);
  from(nav.loginPanel, nav._loginManager);
  from(nav.libraryPanel, nav._libraryManager);
  from(nav.assignDailyActivitiesPanel, nav._assignDailyActivitiesManager);
  from(nav.assignCategoryPanel, nav._assignCategoryManager);
  from(nav.assignLevelsPanel, nav._assignLevelsManager);
  from(nav.assignDATimePanel, nav._assignDaTimeManager);
  from(nav.assignLessonsCategoryPanel, nav._assignLessonsCategoryManager);
  from(nav.assignLessonsLevelPanel, nav._assignLessonsLevelsManager);
  // The video library's components sit below their panels.
  if (nav.categoryPanel) {
    // Here a missing panel leaves the pointer as it was, unlike the helper above, which clears it.
    nav._categoryManager = nav.categoryPanel->GetInChildren<CategoryManager>(true);
  }
  if (nav.objectsPanel) nav._objectsManager = nav.objectsPanel->GetInChildren<ObjectsManager>(true);
}

void ScreenLinks::MoveInUI(HomeManager* screen) {
  if (screen) screen->MoveInUI();
}
void ScreenLinks::MoveInUI(LibraryManager* screen) {
  if (screen) screen->MoveInUI();
}
void ScreenLinks::MoveInUI(AssignDailyActivitiesManager* screen) {
  if (screen) screen->MoveInUI();
}

// One overload per picker type, because turning a pointer into its base needs the full class, and
// this is where those headers are included. Null stays null through that conversion.
void ScreenLinks::PickerStep(AssignCategoryManager* picker, bool reassign) {
  Step(picker, reassign);
}
void ScreenLinks::PickerStep(AssignLevelsManager* picker, bool reassign) { Step(picker, reassign); }
void ScreenLinks::PickerStep(AssignDATimeManager* picker, bool reassign) { Step(picker, reassign); }
void ScreenLinks::PickerStep(AssignLessonsCategoryManager* picker, bool reassign) {
  Step(picker, reassign);
}
void ScreenLinks::PickerStep(AssignLessonsLevelsManager* picker, bool reassign) {
  Step(picker, reassign);
}

void ScreenLinks::OpenParentsCorner(HomeManager* home) {
  if (home) home->OpenParentsCorner();
}
void ScreenLinks::OpenLibrary(HomeManager* home) {
  if (home) home->OpenLibrary();
}

AssignDailyActivitiesManager* ScreenLinks::ShownPlanner(engine::Engine& engine) {
  return engine.scenes().FindFirst<AssignDailyActivitiesManager>();
}
// Accepts null, so the result of ShownPlanner can be passed straight in. It switches off the whole
// object, not just the component.
void ScreenLinks::Hide(AssignDailyActivitiesManager* planner) {
  if (planner) planner->gameObject().SetActive(false);
}

}  // namespace lumora
