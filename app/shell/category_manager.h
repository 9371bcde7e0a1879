#pragma once

#include "app/core/services.h"
#include "engine/core/component.h"

namespace lumora {

// The video library's category panel. Its tiles are scene data bound to
// GameManager::OpenVideoCategory; of its own it only takes the back key while it is the
// screen on top, which closes the library.
class CategoryManager : public engine::Component {
 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Services _services;  // the controller's services
};

}  // namespace lumora
