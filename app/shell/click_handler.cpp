#include "app/shell/click_handler.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/main/engine.h"
#include "engine/world2d/physics_2d.h"

namespace lumora {

void ClickHandler::Update() {
  engine::Input& input = engine().input();
  if (input.pointerWentDown()) {
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(engine(), input.pointerPosition());
    if (hit && hit.gameObject == &gameObject()) {
      pressed_ = true;
      engine::Log::Debug("press on " + gameObject().name());
      downEvent.Invoke();
    }
  } else if (pressed_ && input.pointerWentUp()) {
    pressed_ = false;
    engine::Log::Debug("release of " + gameObject().name());
    upEvent.Invoke();
  }
}

}  // namespace lumora
