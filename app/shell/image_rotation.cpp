/*
 * Lowers the z angle in proportion to frame time: at speed 360, a 0.1 s frame takes off 18
 * degrees.
 */
#include "app/shell/image_rotation.h"

#include "engine/core/game_object.h"
#include "engine/main/engine.h"

namespace lumora {

void ImageRotation::Update() {
  engine::Vec3 e = transform().localEulerAngles();
  e.z -= rotationSpeed * engine().time().deltaTime / 60.0f * 30.0f;
  transform().SetLocalEulerAngles(e);
}

}  // namespace lumora
