#include "app/caregiver/assignment_picker.h"

#include "app/core/game_manager.h"
#include "app/motion/moving_ui.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"

namespace lumora {

void AssignmentPicker::Awake() { _gameManager = engine().scenes().FindFirst<GameManager>(true); }

void AssignmentPicker::MoveInUI() {
  for (engine::GameObject* go : {buttonBack, buttonNext, header}) {
    if (!go) continue;
    if (auto* m = go->Get<MovingUI>()) m->MoveIn(0.25f);
  }
}

}  // namespace lumora
