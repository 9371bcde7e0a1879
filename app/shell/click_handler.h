#pragma once

#include "engine/core/component.h"
#include "engine/core/scene_event.h"

namespace lumora {

// Fires downEvent when a press begins on the object's collider, and upEvent when that press
// ends, wherever the pointer is then.
class ClickHandler : public engine::Component {
 public:
  engine::SceneEvent upEvent;
  engine::SceneEvent downEvent;

  void Describe(engine::Fields& f) override {
    f.Field("upEvent", upEvent).Field("downEvent", downEvent);
  }

 protected:
  void Update() override;
  void OnDisable() override { pressed_ = false; }

 private:
  bool pressed_ = false;
};

}  // namespace lumora
