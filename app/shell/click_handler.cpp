/*
 * Polls the pointer service every frame; pressed_ ties a release to the press that began on this
 * object.
 */
#include "app/shell/click_handler.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/main/engine.h"
#include "engine/world2d/world_pointer.h"

namespace lumora {

void ClickHandler::Update() {
  const engine::WorldPointer& pointer = engine().service<engine::WorldPointer>();
  if (pointer.pressed()) {
    if (pointer.PressedOn() == &gameObject()) {
      // Without this flag, a release after a press elsewhere would fire upEvent too.
      pressed_ = true;
      engine::Log::Debug("press on " + gameObject().name());
      downEvent.Invoke();
    }
  } else if (pressed_ && pointer.released()) {
    pressed_ = false;
    engine::Log::Debug("release of " + gameObject().name());
    upEvent.Invoke();
  }
}

}  // namespace lumora
