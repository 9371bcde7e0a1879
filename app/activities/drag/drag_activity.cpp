#include "app/activities/drag/drag_activity.h"

namespace lumora {

void DragActivity::Update() {
  if (!_gameManager) return;
  // Nothing is picked, carried, let go or won while the instruction panel is open.
  if (InputOpen()) {
    drag.Step();
    if (AllPlaced() && round.BeginWin()) {
      ClearPlaced();
      StartRoutine(ActivityWin());
    }
  }
  FinishFrame();
}

void DragActivity::BeginDisplay(std::vector<engine::Vec3>& startPlaces) {
  StartRoutine(TransitionFade());
  round.BeginShow();
  ClearPlaced();
  drag.Reset();
  ParentSet::Shuffle(startPlaces);
}

}  // namespace lumora
