#include "app/activities/bodyparts/body_parts_lines.h"
#include "app/activities/common/register_scenes.h"
#include "app/activities/matching/clock_line_scenes.h"
#include "app/activities/matching/matching_scenes.h"
#include "app/registration.h"

namespace lumora {

// The line scenes of the matching, time and body-part categories.
void RegisterMatchingActivities(engine::ComponentRegistry& registry) {
  RegisterScenes<Matching1, Matching2, Matching3, Matching5, Matching7, Matching8>(registry);
  RegisterScenes<Time3, Time4>(registry);
  RegisterScenes<BodyParts1, BodyParts7, BodyParts13>(registry);
}

}  // namespace lumora
