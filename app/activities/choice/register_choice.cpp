#include "app/activities/choice/identify_level1.h"
#include "app/registration.h"

namespace lumora {

void RegisterChoiceActivities(engine::ComponentRegistry& registry) {
  registry.Register<IdentifyAnimals1>("IdentifyAnimals1");
  registry.Register<IdentifyFruitsVegetables1>("IdentifyFruitsVegetables1");
  registry.Register<IdentifyVehicles1>("IdentifyVehicles1");
  registry.Register<IdentifyFood1>("IdentifyFood1");
  registry.Register<IdentifyToys1>("IdentifyToys1");
}

}  // namespace lumora
