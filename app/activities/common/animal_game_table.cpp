#include "app/activities/common/animal_game_table.h"

#include <algorithm>
#include <iterator>

#include "lumora/animal_games.inc"

namespace lumora {

namespace {

// Each class plays a run of consecutive numbers; the runs follow one another from 1 to 108
// (content/levels.json, "animalGames"; the build checks it).
constexpr AnimalGameRun kAnimalRuns[] = {
#define LUMORA_ANIMAL_RUN(scene, first, last) {scene, first, last},
    LUMORA_ANIMAL_GAME_RUNS(LUMORA_ANIMAL_RUN)
#undef LUMORA_ANIMAL_RUN
};

static_assert(std::size(kAnimalRuns) == 25 && kAnimalRuns[0].first == 1 &&
              kAnimalRuns[24].last == kAnimalGames);

}  // namespace

std::optional<std::string_view> SceneForAnimalGame(int number) {
  if (number < 1 || number > kAnimalGames) return std::nullopt;
  // The first run whose last number is not below the number holds it.
  const auto* run = std::lower_bound(std::begin(kAnimalRuns), std::end(kAnimalRuns), number,
                                     [](const AnimalGameRun& r, int n) { return r.last < n; });
  return run->scene;
}

std::optional<AnimalRunOfScene> AnimalRunOf(std::string_view scene) {
  for (const AnimalGameRun& r : kAnimalRuns) {
    if (r.scene == scene) return AnimalRunOfScene{r.first, r.last};
  }
  return std::nullopt;
}

std::span<const AnimalGameRun> AllAnimalGameRuns() { return kAnimalRuns; }

}  // namespace lumora
