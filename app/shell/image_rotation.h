#pragma once

#include "engine/core/component.h"

namespace lumora {

// Turns its object about z, clockwise as seen by the camera: half of rotationSpeed degrees a
// second (360: half a turn a second).
class ImageRotation : public engine::Component {
 public:
  float rotationSpeed = 360;

  void Describe(engine::Fields& f) override { f.Field("rotationSpeed", rotationSpeed); }

 protected:
  void Update() override;
};

}  // namespace lumora
