/*
 * Registers the six body-part choice scenes on their own, without the line, drag or memory scenes
 * or replay rows.
 */
#include "app/activities/bodyparts/body_parts_choice.h"
#include "app/activities/common/register_scenes.h"
#include "app/registration.h"

namespace lumora {

void RegisterBodyPartsChoiceActivities(engine::ComponentRegistry& registry) {
  RegisterScenes<BodyParts3, BodyParts4, BodyParts9, BodyParts10, BodyParts11, BodyParts12>(
      registry);
}

}  // namespace lumora
