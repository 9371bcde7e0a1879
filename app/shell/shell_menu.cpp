/*
 * Slides the back button, polls the back key while the menu is on, and passes control to the
 * panel's closer given at construction.
 */
#include "app/shell/shell_menu.h"

#include "app/activities/common/back_key.h"
#include "app/core/panel_navigation.h"
#include "app/motion/moving_ui.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"

namespace lumora {

void ShellMenu::MoveInUI() {
  if (auto* moving = buttonBack ? buttonBack->Get<MovingUI>() : nullptr) moving->MoveIn(0.25f);
}

void ShellMenu::MoveOutUI() {
  if (auto* moving = buttonBack ? buttonBack->Get<MovingUI>() : nullptr) moving->MoveOut(0.25f);
}

void ShellMenu::OnEnable() { engine().service<BackKey>().Listen(this); }

void ShellMenu::OnDisable() { engine().service<BackKey>().StopListening(this); }

void ShellMenu::Update() {
  if (engine().service<BackKey>().TakenBy(*this)) Back();
}

const Services& ShellMenu::services() {
  // Looked up again on each call until a controller is found, then kept.
  if (!_services.controller) _services = FindServices(engine());
  return _services;
}

void ShellMenu::HandOver() {
  // leave_ is a pointer to member, so it needs the navigation object to be called on; without one
  // nothing happens.
  if (PanelNavigation* g = services().navigation) (g->*leave_)();
}

}  // namespace lumora
