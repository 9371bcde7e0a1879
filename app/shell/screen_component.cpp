/*
 * Looks the services up on waking and ties listening for the back key to the enabled state, so a
 * screen that is off is not a listener.
 */
#include "app/shell/screen_component.h"

#include "app/activities/common/back_key.h"
#include "app/core/services.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"

namespace lumora {

void ScreenComponent::Awake() { _services = FindServices(engine()); }

void ScreenComponent::OnEnable() { engine().service<BackKey>().Listen(this); }

void ScreenComponent::OnDisable() { engine().service<BackKey>().StopListening(this); }

bool ScreenComponent::BackPressed() { return engine().service<BackKey>().TakenBy(*this); }

}  // namespace lumora
