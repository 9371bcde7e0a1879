#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"

namespace lumora::engine {

class GameObject;
class RectTransform;

// Advances every tween once per frame, in the order they were created.
class TweenManager {
 public:
  explicit TweenManager(const Time& time) : time_(time) {}

  // Moves the object's world position.
  TweenHandle Move(GameObject& go, Vec3 to, float duration, Ease ease = Ease::kDefault);
  // Moves a UI element's anchored position.
  TweenHandle MoveAnchored(GameObject& go, Vec2 to, float duration, Ease ease = Ease::kDefault);
  // Turns the object's world Euler angles, each axis the shortest way.
  TweenHandle Rotate(GameObject& go, Vec3 toEuler, float duration, Ease ease = Ease::kDefault);
  // Fades the alpha of a colour that belongs to the object.
  TweenHandle Fade(GameObject& go, Color& color, float toAlpha, float duration,
                   Ease ease = Ease::kDefault);
  // Punches the object's position by a vector and lets it swing back to rest: vibrato swings
  // per second, each back swing elasticity times the forward one.
  TweenHandle Punch(GameObject& go, Vec3 punch, float duration, int vibrato = 10,
                    float elasticity = 1);

  // Kills every tween on an object (when it is destroyed).
  void KillTweensOf(const GameObject& go);
  void Update();
  std::size_t activeCount() const { return tweens_.size(); }

 private:
  TweenHandle Add(std::shared_ptr<Tween> t);

  const Time& time_;
  std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace lumora::engine
