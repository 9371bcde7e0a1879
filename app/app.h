#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/main/component_registry.h"

namespace lumora {

// Registers every component type of the app with the engine.
void RegisterAppComponents(engine::ComponentRegistry& registry);

// The name of the scene the app starts with.
inline constexpr const char* kMainSceneName = "Main";

// Where generated scene files and baked assets are found (LUMORA_CONTENT_DIR and
// LUMORA_ASSETS_DIR override the build's folders).
std::filesystem::path DefaultContentDir();
std::filesystem::path DefaultAssetsDir();
// $XDG_DATA_HOME/lumora (or ~/.local/share/lumora) and $XDG_CONFIG_HOME/lumora.
std::filesystem::path DefaultDataDir();
std::filesystem::path DefaultConfigDir();

}  // namespace lumora
