/*
 * Punches an object's position along x and y only; the z strength is 0, so depth stays put.
 */
#include "app/motion/shake_object.h"

#include "engine/core/game_object.h"
#include "engine/main/engine.h"

namespace lumora {

void ShakeObject::ShakeIt(float xDirection, float yDirection) {
  shakeTween.Kill();
  shakeTween =
      engine().tweens().Punch(gameObject(), {xDirection, yDirection, 0}, kShakeTime, 10, 1);
}

}  // namespace lumora
