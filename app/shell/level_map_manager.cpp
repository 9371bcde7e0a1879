/*
 * Switches a level map between its Basic and Intermediate sections and keeps the choice in the
 * play session. Enabling and ChangeLevel both call ShowSection first, which picks currentSets, and
 * PrepareSets second, which resets the buttons in that list. Back clears the stored level and
 * closes the map after a wait. The navigation and play services are touched only behind a
 * controller check.
 */
#include "app/shell/level_map_manager.h"

#include "app/activities/common/back_key.h"
#include "app/core/panel_navigation.h"
#include "app/core/play_session.h"
#include "app/core/services.h"
#include "app/shell/delayed.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace lumora {

namespace {

void SetInteractable(engine::GameObject* go, bool on) {
  if (!go) return;
  if (auto* button = go->Get<engine::Button>()) button->interactable = on;
}

// A section tab: the tab shown cannot be pressed and carries its "Selected" mark.
void SelectTab(engine::GameObject* tab, bool selected) {
  // The tab shown is made unpressable, so its opposite has to be released by a second call;
  // ShowSection makes both calls together.
  SetInteractable(tab, !selected);
  if (engine::GameObject* mark = tab ? tab->FindChild("Selected") : nullptr) {
    mark->SetActive(selected);
  }
}

void SetShown(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

void LevelMapManager::Describe(engine::Fields& f) {
  f.Field("setsAnimalsBasic", setsAnimalsBasic)
      .Field("setsAnimalsIntermediate", setsAnimalsIntermediate)
      .Field("sectionBasic", sectionBasic)
      .Field("sectionIntermediate", sectionIntermediate)
      .Field("sectionAdvanced", sectionAdvanced)
      .Field("bgBasic", bgBasic)
      .Field("bgIntermediate", bgIntermediate)
      .Field("buttonBack", buttonBack)
      .Field("buttonBasic", buttonBasic)
      .Field("buttonIntermediate", buttonIntermediate)
      .Field("buttonAdvanced", buttonAdvanced)
      .Field("spriteButtonNormal", spriteButtonNormal)
      .Field("spriteButtonSelected", spriteButtonSelected)
      .Field("defaultLevel", defaultLevel);
}

void LevelMapManager::Bind(engine::Methods& m) {
  m.AddString("ChangeLevel", [this](const std::string& level) { ChangeLevel(level); });
  m.Add("Back", [this] { Back(); });
}

void LevelMapManager::Awake() { _services = FindServices(engine()); }

void LevelMapManager::OnEnable() {
  engine().service<BackKey>().Listen(this);
  // The stored level may be empty, as Back leaves it; ShowSection then returns early and the
  // section from the last visit stays as it was.
  if (_services.controller) ShowSection(_services.play->gamesLevel);
  PrepareSets();
  StartRoutine(Delayed(0.25, [this] { MoveInUI(); }));
}

void LevelMapManager::Start() {
  if (_services.controller) _services.play->gamesLevel = "Basic";
}

void LevelMapManager::OnDisable() { engine().service<BackKey>().StopListening(this); }

void LevelMapManager::Update() {
  if (engine().service<BackKey>().TakenBy(*this)) Back();
}

void LevelMapManager::ChangeLevel(const std::string& level) {
  if (level == "Basic" || level == "Intermediate") {
    // Only the storing depends on the controller: without one the sections still switch, but the
    // choice is not remembered.
    if (_services.controller) _services.play->gamesLevel = level;
    ShowSection(level);
  }
  PrepareSets();
}

void LevelMapManager::ShowSection(const std::string& level) {
  const bool basic = level == "Basic";
  if (!basic && level != "Intermediate") return;
  // This is a copy of the list, so a later change to either section's list reaches PrepareSets
  // only after the next ShowSection.
  currentSets = basic ? setsAnimalsBasic : setsAnimalsIntermediate;
  SetShown(sectionBasic, basic);
  SetShown(bgBasic, basic);
  SetShown(sectionIntermediate, !basic);
  SetShown(bgIntermediate, !basic);
  SelectTab(buttonBasic, basic);
  SelectTab(buttonIntermediate, !basic);
}

void LevelMapManager::PrepareSets() {
  for (engine::GameObject* set : currentSets) {
    if (!set) continue;
    SetInteractable(set, true);
    if (auto* image = set->Get<engine::Image>()) {
      image->SetEnabled(true);
      image->greyed = false;
    }
  }
}

void LevelMapManager::Back() {
  MoveOutUI();
  if (!_services.controller) return;
  _services.play->gamesLevel = "";
  // The controller was checked above, before the wait; the delayed call does not check it again.
  StartRoutine(Delayed(0.25, [this] { _services.navigation->CloseLevelMap(); }));
}

}  // namespace lumora
