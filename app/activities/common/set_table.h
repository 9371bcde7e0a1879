#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace lumora {

// The set IDs one activity scene plays: an inclusive range.
struct SceneSetRange {
  std::string_view scene;
  int first = 0;
  int last = 0;
};

// The scene that plays a set ID, or nothing for an ID that no scene plays.
std::optional<std::string_view> SceneForSet(int setId);
// The range of set IDs a scene plays, or nothing for a name the table does not hold.
std::optional<SceneSetRange> SetRangeOfScene(std::string_view scene);
// Every scene's range, ascending.
std::span<const SceneSetRange> AllSceneRanges();

}  // namespace lumora
