#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace lumora {

// Shakes an object: a punch of its position that swings back to rest in 0.5 s. A new shake
// first stops the running one, which leaves the object at rest.
class ShakeObject : public engine::Component {
 public:
  static constexpr float kShakeTime = 0.5f;

  void ShakeIt(float xDirection, float yDirection);

 private:
  engine::TweenHandle shakeTween;
};

}  // namespace lumora
