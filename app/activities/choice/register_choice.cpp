#include "app/activities/choice/identify_scenes.h"
#include "app/activities/choice/time_scenes.h"
#include "app/activities/choice/yes_no_scenes.h"
#include "app/activities/common/register_scenes.h"
#include "app/registration.h"

namespace lumora {

void RegisterChoiceActivities(engine::ComponentRegistry& registry) {
  RegisterScenes<IdentifyAnimals1, IdentifyFruitsVegetables1, IdentifyVehicles1, IdentifyFood1,
                 IdentifyToys1>(registry);
  RegisterScenes<IdentifyAnimals2, IdentifyFruitsVegetables2, IdentifyVehicles2, IdentifyFood2,
                 IdentifyToys2>(registry);
  RegisterScenes<IdentifyAnimals3, IdentifyFruitsVegetables3, IdentifyVehicles3, IdentifyFood3,
                 IdentifyToys3>(registry);
  RegisterScenes<YesNo1, YesNo2, YesNo3, YesNo4>(registry);
  RegisterScenes<Time1, Time2, Time5>(registry);
}

}  // namespace lumora
