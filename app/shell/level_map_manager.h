#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/core/services.h"
#include "engine/assets/sprite.h"
#include "engine/core/component.h"

namespace lumora {

// The animal-games level map, reached from the Games button of the animals page: the set
// buttons of the Basic and the Intermediate games, one section at a time, with a button per
// section and a back button. The section shown is kept in GameManager::gamesLevel. What a set
// button does is scene data (GameManager::OpenAnimalGame with its number).
class LevelMapManager : public engine::Component {
 public:
  std::vector<engine::GameObject*> setsAnimalsBasic;  // the Basic section's set buttons
  std::vector<engine::GameObject*> setsAnimalsIntermediate;
  engine::GameObject* sectionBasic = nullptr;
  engine::GameObject* sectionIntermediate = nullptr;
  engine::GameObject* sectionAdvanced = nullptr;  // scene data only
  engine::GameObject* bgBasic = nullptr;
  engine::GameObject* bgIntermediate = nullptr;
  engine::GameObject* buttonBack = nullptr;
  engine::GameObject* buttonBasic = nullptr;
  engine::GameObject* buttonIntermediate = nullptr;
  engine::GameObject* buttonAdvanced = nullptr;  // scene data only
  engine::SpritePtr spriteButtonNormal;          // scene data only
  engine::SpritePtr spriteButtonSelected;        // scene data only
  std::string defaultLevel;                      // scene data only
  std::vector<engine::GameObject*> currentSets;  // the set buttons of the section shown

  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;

  // A section button: "Basic" or "Intermediate" is stored in gamesLevel and shown; any other
  // text stores nothing. The shown section's set buttons are then made available.
  void ChangeLevel(const std::string& level);
  // Leaves the map: gamesLevel "", and the video list again 0.25 s later.
  void Back();
  void MoveInUI() {}
  void MoveOutUI() {}

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void Update() override;

 private:
  // Shows a section by name; any other name changes nothing.
  void ShowSection(const std::string& level);
  // Every set button of the section shown: interactable, its image on, not greyed.
  void PrepareSets();

  Services _services;  // the controller's services
};

}  // namespace lumora
