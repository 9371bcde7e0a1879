#pragma once

#include "engine/core/component.h"
#include "engine/core/scene_event.h"
#include "engine/ui/pointer_handlers.h"

namespace lumora {

// Fires downEvent when its UI element is clicked.
class ClickActionUI : public engine::Component, public engine::PointerClickHandler {
 public:
  engine::SceneEvent downEvent;

  void Describe(engine::Fields& f) override { f.Field("downEvent", downEvent); }
  void OnPointerClick(const engine::PointerEvent& e) override;
};

}  // namespace lumora
