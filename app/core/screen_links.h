#pragma once

// PanelNavigation, and the screen types its fields point to.
#include "app/core/panel_navigation.h"

namespace lumora::engine {
class Engine;
}  // namespace lumora::engine

namespace lumora {

// What the controller asks of the screens it drives. The screens stand on the controller's
// services, so the core never includes them: it declares these calls, and the main scene's
// wiring (app/screen_links.cpp), which sees every screen, defines them. A call given nullptr
// does nothing.
struct ScreenLinks {
  // The screen components of the main scene's panels, into the navigation's fields.
  static void Collect(PanelNavigation& nav);

  // The screen's buttons slide back in.
  static void MoveInUI(HomeManager* screen);
  static void MoveInUI(LibraryManager* screen);
  static void MoveInUI(AssignDailyActivitiesManager* screen);
  // A picker's buttons slide back in; then, with `reassign`, its Reassign.
  static void PickerStep(AssignCategoryManager* picker, bool reassign);
  static void PickerStep(AssignLevelsManager* picker, bool reassign);
  static void PickerStep(AssignDATimeManager* picker, bool reassign);
  static void PickerStep(AssignLessonsCategoryManager* picker, bool reassign);
  static void PickerStep(AssignLessonsLevelsManager* picker, bool reassign);
  // Home's tiles, pressed for the child by a popup's action.
  static void OpenParentsCorner(HomeManager* home);
  static void OpenLibrary(HomeManager* home);

  // The one-screen planner that is shown, in any loaded scene, or nullptr.
  static AssignDailyActivitiesManager* ShownPlanner(engine::Engine& engine);
  // The planner's object off.
  static void Hide(AssignDailyActivitiesManager* planner);
};

}  // namespace lumora
