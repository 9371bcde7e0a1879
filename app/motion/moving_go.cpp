/*
 * Moves an object between two places read from scene data, holding one tween at a time.
 */
#include "app/motion/moving_go.h"

#include "engine/core/game_object.h"
#include "engine/main/engine.h"

namespace lumora {

void MovingGO::Describe(engine::Fields& f) {
  f.Field("moveInTo", moveInTo).Field("moveOutTo", moveOutTo);
}

void MovingGO::MoveIn(float duration) { MoveTo(moveInTo, duration); }

void MovingGO::MoveOut(float duration) { MoveTo(moveOutTo, duration); }

void MovingGO::MoveTo(engine::Vec3 to, float duration) {
  // Two live tweens would pull the object towards different ends.
  moveTween.Kill();
  moveTween = engine().tweens().Move(gameObject(), to, duration);
}

}  // namespace lumora
