#include "app/activities/common/register_scenes.h"
#include "app/activities/letters/alphabets_advanced_set1_to24.h"
#include "app/activities/letters/alphabets_advanced_set25_to40.h"
#include "app/activities/letters/alphabets_basic_set1_to52.h"
#include "app/activities/letters/alphabets_intermediate_set1_to32.h"
#include "app/activities/letters/alphabets_intermediate_set33_to44.h"
#include "app/registration.h"

namespace lumora {

void RegisterLetterActivities(engine::ComponentRegistry& registry) {
  RegisterScenes<AlphabetsBasicSet1To52, AlphabetsIntermediateSet33To44,
                 AlphabetsIntermediateSet1To32, AlphabetsAdvancedSet1To24,
                 AlphabetsAdvancedSet25To40>(registry);
}

}  // namespace lumora
