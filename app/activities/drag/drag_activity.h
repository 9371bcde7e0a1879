#pragma once

#include <optional>
#include <string>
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
  // Puts a piece at entry `index` of a list of places; outside the list it stays where it is.
  static void PlaceAt(engine::GameObject* go, const std::vector<engine::Vec3>& places, int index);
  // LoadPicture, and on success the piece's scale multiplied by `scale` when one is given.
  engine::Routine LoadOnto(engine::GameObject* go, const std::string& key,
                           std::optional<float> scale = std::nullopt);
  // PlaceAt, then LoadOnto: a piece shown at its start place.
  engine::Routine PlaceAndLoad(engine::GameObject* go, const std::vector<engine::Vec3>& places,
                               int index, const std::string& key,
                               std::optional<float> scale = std::nullopt);
};

}  // namespace lumora
