#include "app/activities/bodyparts/body_parts_choice.h"
#include "app/activities/bodyparts/body_parts_gap.h"
#include "app/activities/bodyparts/body_parts_lines.h"
#include "app/activities/bodyparts/body_parts_memory.h"
#include "app/activities/bodyparts/body_parts_sorting.h"
#include "app/activities/common/register_scenes.h"
#include "app/registration.h"

namespace lumora {

void RegisterBodyPartsActivities(engine::ComponentRegistry& registry) {
  RegisterScenes<BodyParts1, BodyParts7, BodyParts13>(registry);
  RegisterScenes<BodyParts2, BodyParts5, BodyParts6>(registry);
  RegisterScenes<BodyParts3, BodyParts4, BodyParts9, BodyParts10, BodyParts11, BodyParts12>(
      registry);
  RegisterScenes<BodyParts8>(registry);
}

}  // namespace lumora
