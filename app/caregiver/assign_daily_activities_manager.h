#pragma once

#include "engine/core/component.h"

namespace lumora {

// The one-screen assigner of daily exercises.
class AssignDailyActivitiesManager : public engine::Component {};

}  // namespace lumora
