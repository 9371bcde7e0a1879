#pragma once

#include "engine/main/component_registry.h"

namespace lumora {

// Registers activity scene classes under their own scene names (Scene::kSceneName).
template <class... Scenes>
void RegisterScenes(engine::ComponentRegistry& registry) {
  (registry.Register<Scenes>(Scenes::kSceneName), ...);
}

}  // namespace lumora
