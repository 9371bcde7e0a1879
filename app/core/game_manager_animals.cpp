// GameManager: opening an animal game from the level map, and the return to the map.
#include <string>

#include "app/core/animal_game_table.h"
#include "app/core/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"

namespace lumora {

void GameManager::OpenAnimalGame(int number) {
  const std::optional<std::string_view> scene = SceneForAnimalGame(number);
  if (!scene) {
    engine::Log::Info("animal game " + std::to_string(number) + " does not exist");
    return;
  }
  if (SetSceneBusy()) return;
  engine::Log::Debug("opening " + std::string(*scene) + " for animal game " +
                     std::to_string(number));
  const int previousSetNumber = setNumber;
  ShowPanel(eventSystem, false);
  setNumber = number;
  animalGameOpen = true;
  openSetScene_ = std::string(*scene);
  auto load = engine().scenes().LoadAdditive(openSetScene_);
  load->OnCompleted([this, name = openSetScene_, previousSetNumber](engine::AsyncOp& op) {
    if (op.succeeded()) {
      // The map goes only once the game is there, so a game that never comes leaves it as is.
      ShowPanel(levelPanel, false);
      return;
    }
    engine::Log::Info("animal game scene " + name + " did not load: nothing opens");
    if (openSetScene_ == name) openSetScene_.clear();
    animalGameOpen = false;
    setNumber = previousSetNumber;
    ShowPanel(eventSystem, true);
  });
}

void GameManager::BackFromAnimalGame() {
  animalGameOpen = false;
  ShowPanel(levelPanel, true);
}

}  // namespace lumora
