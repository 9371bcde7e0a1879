/*
 * Turns changes of the enabled flag into lifecycle hooks and hands routines to the scene's frame
 * loop. SetEnabled stores the flag, then goes through the Call methods, whose own flags keep
 * OnEnable and OnDisable paired. Those flags change before the hook runs, so a hook that re-enters
 * sees the new state.
 */
#include "engine/core/component.h"

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace lumora::engine {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

Engine& Component::engine() const { return gameObject_->engine(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !gameObject_->destroyed();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive object, or in a scene that is not live, only the flag changes.
  if (!gameObject_ || !gameObject_->scene().live() || !gameObject_->activeInHierarchy()) return;
  if (enabled) {
    CallAwake();
    CallEnable();
  } else {
    CallDisable();
  }
}

void Component::CallAwake() {
  if (awoken_) return;
  awoken_ = true;
  Awake();
}

void Component::CallEnable() {
  if (!enabled_ || onEnableCalled_) return;
  onEnableCalled_ = true;
  OnEnable();
}

void Component::CallDisable() {
  // Tests onEnableCalled_, not enabled_, which SetEnabled has already cleared by now.
  if (!onEnableCalled_) return;
  onEnableCalled_ = false;
  OnDisable();
}

// Has no guard: a second call would run Start again.
void Component::CallStart() {
  started_ = true;
  Start();
}

void Component::StartRoutine(Routine routine) {
  if (!gameObject_ || !gameObject_->activeInHierarchy() || gameObject_->destroyed() ||
      !gameObject_->scene().live()) {
    Log::Debug("routine not started: its object " +
               (gameObject_ ? gameObject_->Path() : std::string("?")) + " is inactive");
    return;
  }
  gameObject_->scene().frameLoop().StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (gameObject_) gameObject_->scene().frameLoop().StopRoutines(*this);
}

}  // namespace lumora::engine
