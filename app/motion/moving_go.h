#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace lumora {

// Moves a scene object between two world positions with the default ease. A new move replaces
// the running one from where the object stands.
class MovingGO : public engine::Component {
 public:
  void MoveIn(float duration);
  void MoveOut(float duration);
  // Stops a move still running, leaving the object where it stands.
  void Stop() { moveTween.Kill(); }
  // The two places it moves between.
  engine::Vec3 inPlace() const { return moveInTo; }
  engine::Vec3 outPlace() const { return moveOutTo; }

  void Describe(engine::Fields& f) override;

 private:
  void MoveTo(engine::Vec3 to, float duration);

  engine::TweenHandle moveTween;
  engine::Vec3 moveInTo;
  engine::Vec3 moveOutTo;
};

}  // namespace lumora
