#include "app/activities/animals/animal_card_game.h"
#include "app/activities/animals/animal_colour_game.h"
#include "app/activities/animals/animal_line_scenes.h"
#include "app/activities/animals/animal_tap_game.h"
#include "app/activities/common/register_scenes.h"
#include "app/registration.h"

namespace lumora {

void RegisterAnimalGames(engine::ComponentRegistry& registry) {
  RegisterScenes<AnimalsBasicSet1To5, AnimalsBasicSet6To10, AnimalsBasicSet11To15,
                 AnimalsBasicSet48To50, AnimalsIntermediateSet16To18>(registry);
  // Tap, card and colouring games.
  RegisterScenes<AnimalsIntermediateSet1To4, AnimalsIntermediateSet19To22,
                 AnimalsIntermediateSet40To42, AnimalsIntermediateSet23To27>(registry);
  RegisterScenes<AnimalsBasicSet39To42, AnimalsIntermediateSet51To54>(registry);
}

}  // namespace lumora
