#pragma once

#include "app/core/services.h"
#include "engine/core/component.h"

namespace lumora {

// What the shell's screen and overlay components share: they find GameManager when they
// wake, and listen for the back key while their panel is on (only the topmost one takes it).
class ScreenComponent : public engine::Component {
 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Whether the back key went down this frame and this screen is the one on top.
  bool BackPressed();

  Services _services;  // the controller's services
};

}  // namespace lumora
