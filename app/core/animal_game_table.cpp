#include "app/core/animal_game_table.h"

#include <algorithm>
#include <iterator>

namespace lumora {

namespace {

// Each class plays a run of consecutive numbers; the runs follow one another from 1 to 108,
// so a run is given by its last number.
struct AnimalRun {
  int last;
  std::string_view scene;
};

constexpr AnimalRun kAnimalRuns[] = {
    {5, "AnimalsBasicSet1To5"},
    {10, "AnimalsBasicSet6To10"},
    {15, "AnimalsBasicSet11To15"},
    {20, "AnimalsBasicSet16To20"},
    {24, "AnimalsBasicSet21To24"},
    {27, "AnimalsBasicSet25To27"},
    {34, "AnimalsBasicSet28To34"},
    {38, "AnimalsBasicSet35To38"},
    {42, "AnimalsBasicSet39To42"},
    {47, "AnimalsBasicSet43To47"},
    {50, "AnimalsBasicSet48To50"},
    {54, "AnimalsBasicSet51To54"},
    {58, "AnimalsIntermediateSet1To4"},
    {62, "AnimalsIntermediateSet5To8"},
    {65, "AnimalsIntermediateSet9To11"},
    {69, "AnimalsIntermediateSet12To15"},
    {72, "AnimalsIntermediateSet16To18"},
    {76, "AnimalsIntermediateSet19To22"},
    {81, "AnimalsIntermediateSet23To27"},
    {87, "AnimalsIntermediateSet28To33"},
    {93, "AnimalsIntermediateSet34To39"},
    {96, "AnimalsIntermediateSet40To42"},
    {100, "AnimalsIntermediateSet43To46"},
    {104, "AnimalsIntermediateSet47To50"},
    {108, "AnimalsIntermediateSet51To54"},
};

static_assert(std::size(kAnimalRuns) == 25 && kAnimalRuns[24].last == kAnimalGames);

}  // namespace

std::optional<std::string_view> SceneForAnimalGame(int number) {
  if (number < 1 || number > kAnimalGames) return std::nullopt;
  // The first run whose last number is not below the number holds it.
  const auto* run = std::lower_bound(std::begin(kAnimalRuns), std::end(kAnimalRuns), number,
                                     [](const AnimalRun& r, int n) { return r.last < n; });
  return run->scene;
}

std::optional<AnimalRunOfScene> AnimalRunOf(std::string_view scene) {
  int first = 1;
  for (const AnimalRun& r : kAnimalRuns) {
    if (r.scene == scene) return AnimalRunOfScene{first, r.last};
    first = r.last + 1;
  }
  return std::nullopt;
}

}  // namespace lumora
