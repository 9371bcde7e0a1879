/*
 * Keeps isOn and the check graphic in step: both setters end up in SetIsOnWithoutNotify, and a
 * click goes through SetIsOn, which adds the event.
 */
#include "engine/ui/toggle.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace lumora::engine {

void Toggle::Describe(Fields& f) {
  Selectable::Describe(f);
  f.Field("isOn", isOn).Field("graphic", graphic).Field("onValueChanged", onValueChanged.scene);
}

void Toggle::Awake() {
  Selectable::Awake();
  SetIsOnWithoutNotify(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::SetIsOn(bool on) {
  // Compared first, since the next call overwrites isOn.
  const bool changed = on != isOn;
  SetIsOnWithoutNotify(on);
  if (changed) onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn = on;
  if (graphic) graphic->SetEnabled(on);
}

}  // namespace lumora::engine
