#include "app/activities/common/register_scenes.h"
#include "app/activities/matching/matching_scenes.h"
#include "app/registration.h"

namespace lumora {

void RegisterMatchingActivities(engine::ComponentRegistry& registry) {
  RegisterScenes<Matching1, Matching2, Matching3, Matching5, Matching7, Matching8>(registry);
}

}  // namespace lumora
