#pragma once

#include "app/core/services.h"
#include "engine/core/component.h"

namespace lumora {

// What the category and lesson menus share: a back button that slides, the back key taken
// while the menu is on, the controller's services found on first use, and the hand-over to the
// closer of the menu's panel once it has been left.
class ShellMenu : public engine::Component {
 public:
  engine::GameObject* buttonBack = nullptr;

  // Slides the back button in or out over 0.25 s.
  void MoveInUI();
  void MoveOutUI();
  // The back button and the back key.
  virtual void Back() = 0;

 protected:
  // `leave` is the closer of the menu's panel.
  explicit ShellMenu(void (PanelNavigation::*leave)()) : leave_(leave) {}

  // The menu listens to the back key while it is on, and takes it in its step.
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Found on first use: a received set ID may reach a menu that has never been shown.
  const Services& services();
  // Calls the panel's closer (kept out of the routines: GCC misreads member calls through
  // pointers inside coroutines).
  void HandOver();

 private:
  void (PanelNavigation::*leave_)();
  Services _services;
};

}  // namespace lumora
