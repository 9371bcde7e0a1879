#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/component_registry.h"

namespace lumora {

// Registers every component type of the app with the engine.
void RegisterAppComponents(engine::ComponentRegistry& registry);

// The name of the scene the app starts with.
inline constexpr const char* kMainSceneName = "Main";

// Where generated scene files are found unless a setting says otherwise.
std::filesystem::path DefaultContentDir();

}  // namespace lumora
