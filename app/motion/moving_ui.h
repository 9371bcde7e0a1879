#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace lumora {

// Slides a UI element between two anchored positions, easing in and out with a little
// overshoot. A new slide replaces the running one from where the element stands.
class MovingUI : public engine::Component {
 public:
  void MoveIn(float duration);
  void MoveOut(float duration);

  void Describe(engine::Fields& f) override;

  // Where the element stands when in (or out).
  engine::Vec2 inPosition() const { return moveInTo; }
  engine::Vec2 outPosition() const { return moveOutTo; }

 private:
  void MoveTo(engine::Vec2 to, float duration);

  engine::TweenHandle moveTween;
  engine::Vec2 moveInTo;
  engine::Vec2 moveOutTo;
};

}  // namespace lumora
