/*
 * Kills tweens and chains their completions through a weak pointer, so a handle whose tween is
 * gone does nothing.
 */
#include "engine/tween/tween.h"

namespace lumora::engine {

void TweenHandle::Kill() {
  auto t = tween_.lock();
  if (!t || !t->alive) return;
  // Cleared before onKill runs, so a callback that kills the same tween again returns early.
  t->alive = false;
  if (t->onKill) t->onKill();
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> f) {
  if (auto t = tween_.lock()) {
    if (t->onComplete) {
      t->onComplete = [a = std::move(t->onComplete), b = std::move(f)] {
        a();
        b();
      };
    } else {
      t->onComplete = std::move(f);
    }
  }
  return *this;
}

}  // namespace lumora::engine
