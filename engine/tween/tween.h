#pragma once

#include <functional>
#include <memory>

#include "engine/tween/ease.h"

namespace lumora::engine {

class GameObject;

// One running tween: a value driven from its start to its end over a duration.
struct Tween {
  GameObject* target = nullptr;
  double startTime = 0;
  float duration = 0;
  Ease ease = Ease::kDefault;
  std::function<void(float t, float eased)> apply;  // t: linear progress 0..1
  std::function<void()> onKill;                     // run when killed before completing
  std::function<void()> onComplete;
  bool alive = true;
};

// A handle to a tween that can be killed without completing. Empty handles do nothing.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<Tween> t) : tween_(std::move(t)) {}

  // Stops the tween where it stands (a punch returns to rest); its completion never runs.
  void Kill();
  bool active() const {
    auto t = tween_.lock();
    return t && t->alive;
  }
  // Adds a callback run when the tween completes.
  TweenHandle& OnComplete(std::function<void()> f);

 private:
  std::weak_ptr<Tween> tween_;
};

}  // namespace lumora::engine
