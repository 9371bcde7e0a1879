#include "app/activities/common/register_scenes.h"
#include "app/activities/premaths/premaths_line_scenes.h"
#include "app/activities/premaths/premaths_scenes.h"
#include "app/registration.h"

namespace lumora {

void RegisterPreMathsActivities(engine::ComponentRegistry& registry) {
  RegisterScenes<PreMaths1, PreMaths2, PreMaths4, PreMaths6, PreMaths9, PreMaths11>(registry);
  RegisterScenes<PreMaths3, PreMaths5, PreMaths7, PreMaths8, PreMaths10>(registry);
}

}  // namespace lumora
