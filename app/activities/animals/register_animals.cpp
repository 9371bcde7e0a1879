#include "app/activities/animals/animal_card_game.h"
#include "app/activities/animals/animal_colour_game.h"
#include "app/activities/animals/animal_drag_scenes.h"
#include "app/activities/animals/animal_line_scenes.h"
#include "app/activities/animals/animal_pattern_scene.h"
#include "app/activities/animals/animal_row_scenes.h"
#include "app/activities/animals/animal_slot_scenes.h"
#include "app/activities/animals/animal_tap_game.h"
#include "app/activities/common/register_scenes.h"
#include "app/registration.h"

namespace lumora {

void RegisterAnimalGames(engine::ComponentRegistry& registry) {
  RegisterScenes<AnimalsBasicSet1To5, AnimalsBasicSet6To10, AnimalsBasicSet11To15,
                 AnimalsBasicSet48To50, AnimalsIntermediateSet16To18>(registry);
  RegisterScenes<AnimalsBasicSet16To20, AnimalsBasicSet21To24, AnimalsBasicSet25To27,
                 AnimalsBasicSet28To34, AnimalsBasicSet35To38, AnimalsBasicSet51To54,
                 AnimalsIntermediateSet5To8>(registry);
  RegisterScenes<AnimalsBasicSet43To47, AnimalsIntermediateSet9To11,
                 AnimalsIntermediateSet12To15>(registry);
  RegisterScenes<AnimalsIntermediateSet47To50>(registry);
  RegisterScenes<AnimalsIntermediateSet28To33, AnimalsIntermediateSet34To39,
                 AnimalsIntermediateSet43To46>(registry);
  // Tap, card and colouring games.
  RegisterScenes<AnimalsIntermediateSet1To4, AnimalsIntermediateSet19To22,
                 AnimalsIntermediateSet40To42, AnimalsIntermediateSet23To27>(registry);
  RegisterScenes<AnimalsBasicSet39To42, AnimalsIntermediateSet51To54>(registry);
}

}  // namespace lumora
