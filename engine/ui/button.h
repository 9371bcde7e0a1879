#pragma once

#include "engine/core/scene_event.h"
#include "engine/ui/selectable.h"

namespace lumora::engine {

// A UI button: a click on it (press and release on the button) fires onClick while it is
// interactable. Scene data binds onClick to operations; code adds listeners, which may
// capture arguments: button->onClick.AddListener([this, id] { OpenSet(id); }).
class Button : public Selectable, public PointerClickHandler {
 public:
  SceneEvent onClick;  // fired by a click while interactable

  // interactable, targetGraphic, onClick
  void Describe(Fields& f) override;
  void OnPointerClick(const PointerEvent& e) override;
};

}  // namespace lumora::engine
