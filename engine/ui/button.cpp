/*
 * Passes a click on to onClick while the button is interactable, logging the object's path first;
 * other clicks are dropped silently.
 */
#include "engine/ui/button.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace lumora::engine {

void Button::Describe(Fields& f) {
  Selectable::Describe(f);
  f.Field("onClick", onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  Log::Debug("button " + gameObject().Path() + " clicked");
  onClick.Invoke();
}

}  // namespace lumora::engine
