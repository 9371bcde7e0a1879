#include "app/activities/common/register_scenes.h"
#include "app/activities/matching/clock_line_scenes.h"
#include "app/registration.h"

namespace lumora {

void RegisterClockLineActivities(engine::ComponentRegistry& registry) {
  RegisterScenes<Time3, Time4>(registry);
}

}  // namespace lumora
