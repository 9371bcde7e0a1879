/*
 * Closes the video library on the back key, which it polls each frame through the BackKey service.
 */
#include "app/shell/category_manager.h"

#include "app/activities/common/back_key.h"
#include "app/core/panel_navigation.h"
#include "app/core/services.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"

namespace lumora {

void CategoryManager::Awake() { _services = FindServices(engine()); }

// Paired with OnDisable, so the panel is registered for the key only while enabled.
void CategoryManager::OnEnable() { engine().service<BackKey>().Listen(this); }

void CategoryManager::OnDisable() { engine().service<BackKey>().StopListening(this); }

void CategoryManager::Update() {
  if (engine().service<BackKey>().TakenBy(*this) && _services.controller)
    _services.navigation->CloseVideoLibrary();
}

}  // namespace lumora
