#include "app/activities/common/register_scenes.h"
#include "app/activities/memory/memory_scenes.h"
#include "app/registration.h"

namespace lumora {

void RegisterMemoryActivities(engine::ComponentRegistry& registry) {
  RegisterScenes<Memory1, Memory9, Memory11, Memory13, Memory15>(registry);
  RegisterScenes<Memory2, Memory3, Memory18, Memory20, Memory5, Memory10, Memory12, Memory14,
                 Memory16>(registry);
  RegisterScenes<Memory4, Memory6, Memory7, Memory8, Memory17, Memory19>(registry);
}

}  // namespace lumora
