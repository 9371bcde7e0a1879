#pragma once

#include <vector>

#include "app/activities/common/activity_base.h"
#include "app/activities/drag/drag_gesture.h"

namespace lumora {

// What every drag activity shares: the gesture, the per-frame step (the drag, then the win in
// the frame the last piece is placed, both only while the scene takes input) and the start of
// every display (answers closed, placed flags cleared before anything can be picked, nothing
// held, the start places shuffled).
class DragActivity : public ActivityBase {
 public:
  DragGesture drag{*this, round};

 protected:
  using ActivityBase::ActivityBase;

  // Every piece of the current activity lies where it belongs (false for an activity whose
  // right drop starts the win itself).
  virtual bool AllPlaced() const = 0;
  // Clears the scene class's placed flags.
  virtual void ClearPlaced() = 0;
  // The win, started in the frame it is detected.
  virtual engine::Routine ActivityWin() = 0;

  void Update() override;
  // The start of a display: the transition fades, answers close, the placed flags clear,
  // nothing is held, and the start places are shuffled.
  void BeginDisplay(std::vector<engine::Vec3>& startPlaces);
};

}  // namespace lumora
