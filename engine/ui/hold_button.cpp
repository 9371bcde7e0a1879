/*
 * Pairs each onPress with one onRelease through held_, whether the press ends by pointer up or by
 * the control being disabled.
 */
#include "engine/ui/hold_button.h"

namespace lumora::engine {

void HoldButton::Describe(Fields& f) {
  Selectable::Describe(f);
  f.Field("onPress", onPress).Field("onRelease", onRelease);
}

void HoldButton::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  if (!IsInteractable() || held_) return;
  held_ = true;
  onPress.Invoke();
}

void HoldButton::OnPointerUp(const PointerEvent& e) {
  Selectable::OnPointerUp(e);
  if (!held_) return;
  // Cleared before the event, so a handler that disables the control does not release twice.
  held_ = false;
  onRelease.Invoke();
}

void HoldButton::OnDisable() {
  Selectable::OnDisable();
  if (!held_) return;
  held_ = false;
  onRelease.Invoke();
}

}  // namespace lumora::engine
