/*
 * Logs the clicked object's name, then fires the event wired to the click.
 */
#include "app/shell/click_action_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace lumora {

void ClickActionUI::OnPointerClick(const engine::PointerEvent&) {
  engine::Log::Debug("click on " + gameObject().name());
  downEvent.Invoke();
}

}  // namespace lumora
