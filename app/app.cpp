#include "app/app.h"

#include "app/core/game_manager.h"

namespace lumora {

void RegisterAppComponents(engine::ComponentRegistry& registry) {
  registry.Register<GameManager>("GameManager");
}

std::filesystem::path DefaultContentDir() {
  if (const char* dir = std::getenv("LUMORA_CONTENT_DIR"); dir && *dir) return dir;
  return LUMORA_DEFAULT_CONTENT_DIR;
}

}  // namespace lumora
