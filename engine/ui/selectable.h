#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer_handlers.h"

namespace lumora::engine {

class Graphic;

// The base of the UI controls (Button, Toggle, InputField): an interactable flag and a target
// graphic tinted by the control's state: darker while pressed, faded while not interactable.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  bool interactable = true;          // off: takes no input, drawn faded
  Graphic* targetGraphic = nullptr;  // nullptr: the graphic on the same object

  // interactable, targetGraphic
  void Describe(Fields& f) override;

  // Takes input now: interactable, active and enabled.
  bool IsInteractable() const;
  // A press that began on it is still held.
  bool pressed() const { return pressed_; }

  // Pointer events from the event system.
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

 protected:
  // Derived controls that override these call them.
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  bool pressed_ = false;
};

}  // namespace lumora::engine
