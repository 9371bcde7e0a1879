#include "engine/core/component_registry.h"
#include "engine/core/engine.h"

namespace lumora::engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
  // The engine's own components register here as they are added.
  (void)registry;
}

}  // namespace lumora::engine
