#pragma once

#include <optional>
#include <string_view>

namespace lumora {

// The scene that plays a set ID, or nothing for an ID that no scene plays.
std::optional<std::string_view> SceneForSet(int setId);

}  // namespace lumora
