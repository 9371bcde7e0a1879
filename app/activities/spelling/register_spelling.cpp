/*
 * Registers the four spelling scenes; no replay rows are added here, unlike for the memory and
 * pre-maths scenes.
 */
#include "app/activities/common/register_scenes.h"
#include "app/activities/spelling/spelling_scenes.h"
#include "app/registration.h"

namespace lumora {

void RegisterSpellingActivities(engine::ComponentRegistry& registry) {
  RegisterScenes<SpellingsBasicSet1To20, SpellingsBasicSet21To37, SpellingsIntermediateSet1To55,
                 SpellingsAdvancedSet1To19>(registry);
}

}  // namespace lumora
