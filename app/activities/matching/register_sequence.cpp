/*
 * Registers the two card sequence scenes; unlike the line scenes, no replay rows are added here.
 */
#include "app/activities/common/register_scenes.h"
#include "app/activities/matching/sequence_scenes.h"
#include "app/registration.h"

namespace lumora {

void RegisterSequenceActivities(engine::ComponentRegistry& registry) {
  RegisterScenes<Sequence2Cards, Sequence3Cards>(registry);
}

}  // namespace lumora
