/*
 * Registers the three body-part drag scenes on their own, without the choice, line or memory
 * scenes or replay rows.
 */
#include "app/activities/bodyparts/body_parts_gap.h"
#include "app/activities/bodyparts/body_parts_sorting.h"
#include "app/activities/common/register_scenes.h"
#include "app/registration.h"

namespace lumora {

void RegisterBodyPartsDragActivities(engine::ComponentRegistry& registry) {
  RegisterScenes<BodyParts2, BodyParts5, BodyParts6>(registry);
}

}  // namespace lumora
