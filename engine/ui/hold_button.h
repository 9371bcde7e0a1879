#pragma once

#include "engine/core/scene_event.h"
#include "engine/ui/selectable.h"

namespace lumora::engine {

// A control that is held: onPress fires when a press goes down on it while it is
// interactable, onRelease when that press ends, wherever the pointer is then, or when the
// control goes inactive while held. A press that went down elsewhere releases nothing.
class HoldButton : public Selectable {
 public:
  SceneEvent onPress;
  SceneEvent onRelease;

  // interactable, targetGraphic, onPress, onRelease
  void Describe(Fields& f) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  bool held() const { return held_; }

 protected:
  void OnDisable() override;

 private:
  bool held_ = false;
};

}  // namespace lumora::engine
