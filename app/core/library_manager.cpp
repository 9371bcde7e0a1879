/*
 * Slides the two library buttons in or out over a quarter of a second, skipping a button that is
 * unset or carries no MovingUI.
 */
#include "app/core/library_manager.h"

#include "app/core/moving_ui.h"
#include "engine/core/game_object.h"

namespace lumora {

void LibraryManager::MoveInUI() {
  for (engine::GameObject* b : {buttonBack, buttonLessonsExercises}) {
    if (!b) continue;
    if (auto* m = b->Get<MovingUI>()) m->MoveIn(0.25f);
  }
}

void LibraryManager::MoveOutUI() {
  for (engine::GameObject* b : {buttonBack, buttonLessonsExercises}) {
    if (!b) continue;
    if (auto* m = b->Get<MovingUI>()) m->MoveOut(0.25f);
  }
}

}  // namespace lumora
