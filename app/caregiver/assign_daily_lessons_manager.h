#pragma once

#include "app/caregiver/assign_daily_activities_manager.h"

namespace lumora {

// The one-screen planner under the lessons' class name: the same program, and it still plans
// exercises. Nothing in the app opens it; a fixture scene shows it.
class AssignDailyLessonsManager : public AssignDailyActivitiesManager {};

}  // namespace lumora
