/*
 * Ties the caregiver area's component types to the names that scene files use for them. One
 * function does it all, and each call pairs a class with its string.
 */
#include "app/caregiver/add_daily_popups.h"
#include "app/caregiver/assign_category_manager.h"
#include "app/caregiver/assign_da_time_manager.h"
#include "app/caregiver/assign_daily_activities_manager.h"
#include "app/caregiver/assign_daily_lessons_manager.h"
#include "app/caregiver/assign_lessons_category_manager.h"
#include "app/caregiver/assign_lessons_levels_manager.h"
#include "app/caregiver/assign_levels_manager.h"
#include "app/caregiver/info_popup.h"
#include "app/caregiver/parent_corner_manager.h"
#include "app/caregiver/parent_lock_manager.h"
#include "app/caregiver/services_manager.h"
#include "app/caregiver/video/dm_list_manager.h"
#include "app/caregiver/video/dm_video_manager.h"
#include "app/caregiver/video/seek_bar_area.h"
#include "app/registration.h"

namespace lumora {

// The strings are the contract with scene files: a class may be renamed freely while its string
// stays, but a changed string no longer matches the scenes that carry it. A new caregiver
// component needs both a line here and its header above.
void RegisterCaregiverComponents(engine::ComponentRegistry& registry) {
  registry.Register<ParentLockManager>("ParentLockManager");
  registry.Register<ParentCornerManager>("ParentCornerManager");
  // The popup managers and the managers without Popup in their names are separate types.
  // AssignDailyActivitiesPopupManager here and AssignDailyActivitiesManager further down differ by
  // one word, so a scene naming the wrong one asks for another component.
  registry.Register<AssignDailyActivitiesPopupManager>("AssignDailyActivitiesPopupManager");
  registry.Register<AssignDailyLessonsPopupManager>("AssignDailyLessonsPopupManager");
  registry.Register<AddDailyActivitiesPopupManager>("AddDailyActivitiesPopupManager");
  registry.Register<AddDailyLessonsPopupManager>("AddDailyLessonsPopupManager");
  registry.Register<AssignCategoryManager>("AssignCategoryManager");
  registry.Register<AssignLevelsManager>("AssignLevelsManager");
  registry.Register<AssignDATimeManager>("AssignDATimeManager");
  registry.Register<AssignLessonsCategoryManager>("AssignLessonsCategoryManager");
  registry.Register<AssignLessonsLevelsManager>("AssignLessonsLevelsManager");
  registry.Register<AssignDailyActivitiesManager>("AssignDailyActivitiesManager");
  registry.Register<AssignDailyLessonsManager>("AssignDailyLessonsManager");
  registry.Register<ServicesManager>("ServicesManager");
  registry.Register<DMListManager>("DMListManager");
  registry.Register<DMVideoManager>("DMVideoManager");
  registry.Register<SeekBarArea>("SeekBarArea");
}

}  // namespace lumora
