/*
 * Slides a UI element by tweening its anchored position, where MovingGO works on world positions.
 */
#include "app/motion/moving_ui.h"

#include "engine/core/game_object.h"
#include "engine/main/engine.h"

namespace lumora {

void MovingUI::Describe(engine::Fields& f) {
  f.Field("moveInTo", moveInTo).Field("moveOutTo", moveOutTo);
}

void MovingUI::MoveIn(float duration) { MoveTo(moveInTo, duration); }

void MovingUI::MoveOut(float duration) { MoveTo(moveOutTo, duration); }

void MovingUI::MoveTo(engine::Vec2 to, float duration) {
  // Dropped first, so that a quick in and out does not leave two slides competing.
  moveTween.Kill();
  moveTween = engine().tweens().MoveAnchored(gameObject(), to, duration, engine::Ease::kInOutBack);
}

}  // namespace lumora
