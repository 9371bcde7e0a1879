#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace lumora {

// A picture the child drags with the pointer; dropped within kSnapDistance of its place on
// both axes it snaps there and stays, otherwise it goes back to where it started. Once one is
// placed, no object of this kind follows the pointer any more (the flag is class-wide).
class Lion : public engine::Component {
 public:
  engine::GameObject* lionPlace = nullptr;  // the target place
  engine::Vec2 initialPos;                  // where it stood when the scene started
  engine::Vec2 mousePos;                    // the pointer's world point, last seen
  float deltaX = 0;                         // grab offset: pointer minus object
  float deltaY = 0;

  // How far from its place, on each axis, a drop still snaps.
  static constexpr float kSnapDistance = 0.5f;
  // Pointer points come through screen pixels: a drop meant at exactly kSnapDistance may land
  // a rounding error beyond it, far below a pixel.
  static constexpr float kSnapTolerance = 1e-4f;
  // Some object of this kind has been placed.
  static bool locked;

  void Describe(engine::Fields& f) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Drop();

  bool dragging_ = false;  // a press began on this object and is held
};

}  // namespace lumora
