#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/value_event.h"

namespace lumora::engine {

class Graphic;

// An on/off control: a click flips isOn and fires onValueChanged with the new state; graphic
// (a check mark) is shown only while it is on.
class Toggle : public Selectable, public PointerClickHandler {
 public:
  bool isOn = false;                // the state
  Graphic* graphic = nullptr;       // shown while on (enabled), hidden while off
  ValueEvent<bool> onValueChanged;  // the new state, on each change

  // interactable, targetGraphic, isOn, graphic, onValueChanged
  void Describe(Fields& f) override;
  void OnPointerClick(const PointerEvent& e) override;

  // Sets the state; fires onValueChanged when it changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

 protected:
  void Awake() override;
};

}  // namespace lumora::engine
