/*
 * Turns a press and the interactable flag into a tint on the target graphic. The pointer events
 * only set pressed_; Update writes the tint from it each time it runs, so a changed flag shows
 * without any further call.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/main/engine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_event_dispatcher.h"

namespace lumora::engine {

namespace {
constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1};
constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};
}  // namespace

void Selectable::Describe(Fields& f) {
  f.Field("interactable", interactable).Field("targetGraphic", targetGraphic);
}

bool Selectable::IsInteractable() const { return interactable && isActiveAndEnabled(); }

void Selectable::OnPointerDown(const PointerEvent&) { pressed_ = IsInteractable(); }

void Selectable::OnPointerUp(const PointerEvent&) { pressed_ = false; }

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = Get<Graphic>();
}

void Selectable::Update() {
  if (!targetGraphic) return;
  targetGraphic->stateTint = !interactable ? kDisabledTint : pressed_ ? kPressedTint : Color{};
}

void Selectable::OnDisable() {
  pressed_ = false;
  // Once forgotten here, the control gets no pointer-up for a press under way, which is why
  // pressed_ is cleared by hand.
  if (UiEventDispatcher* d = engine().findService<UiEventDispatcher>()) d->Forget(this);
  if (targetGraphic) targetGraphic->stateTint = Color{};
}

}  // namespace lumora::engine
