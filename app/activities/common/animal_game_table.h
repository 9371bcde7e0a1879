#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace lumora {

// The animal games are numbered 1-54 (basic game N is N) and 55-108 (intermediate game N is
// 54 + N); each number is played by one scene, named after its controller class.
inline constexpr int kAnimalGamesPerLevel = 54;
inline constexpr int kAnimalGames = 2 * kAnimalGamesPerLevel;

// The scene that plays an animal game, or nothing for a number outside 1-108.
std::optional<std::string_view> SceneForAnimalGame(int number);

// The first and last number an animal game scene plays, or nothing for another scene.
struct AnimalRunOfScene {
  int first = 0;
  int last = 0;
};
std::optional<AnimalRunOfScene> AnimalRunOf(std::string_view scene);

// Every animal game scene with the first and last number it plays, in order from game 1.
struct AnimalGameRun {
  std::string_view scene;
  int first = 0;
  int last = 0;
};
std::span<const AnimalGameRun> AllAnimalGameRuns();

}  // namespace lumora
