#include "app/activities/common/register_scenes.h"
#include "app/activities/maths/maths_choice_scenes.h"
#include "app/activities/maths/maths_line_scenes.h"
#include "app/registration.h"

namespace lumora {

void RegisterMathsActivities(engine::ComponentRegistry& registry) {
  RegisterScenes<MathsAddition1, MathsSubtraction1, MathsAddition2, MathsSubtraction2,
                 MathsAddition3, MathsSubtraction3, MathsAddition5>(registry);
  RegisterScenes<MathsSubtraction5, MathsAddition6, MathsSubtraction6, MathsAddition8,
                 MathsSubtraction8, MathsAddition9, MathsSubtraction9>(registry);
  RegisterScenes<MathsAddition4, MathsSubtraction4, MathsAddition7, MathsSubtraction7,
                 MathsAddition10, MathsSubtraction10>(registry);
}

}  // namespace lumora
