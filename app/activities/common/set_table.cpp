#include "app/activities/common/set_table.h"

#include <algorithm>
#include <iterator>

#include "lumora/levels.inc"

namespace lumora {

namespace {

// Inclusive ranges, ascending and not overlapping (the build checks it). IDs in no range have
// no scene.
constexpr SceneSetRange kSetTable[] = {
#define LUMORA_SCENE_ROW(scene, lo, hi) {scene, lo, hi},
    LUMORA_SCENE_RANGES(LUMORA_SCENE_ROW)
#undef LUMORA_SCENE_ROW
};

}  // namespace

std::optional<std::string_view> SceneForSet(int setId) {
  auto it = std::upper_bound(std::begin(kSetTable), std::end(kSetTable), setId,
                             [](int id, const SceneSetRange& r) { return id < r.first; });
  if (it == std::begin(kSetTable)) return std::nullopt;
  --it;
  if (setId > it->last) return std::nullopt;
  return it->scene;
}

std::optional<SceneSetRange> SetRangeOfScene(std::string_view scene) {
  for (const SceneSetRange& r : kSetTable) {
    if (r.scene == scene) return r;
  }
  return std::nullopt;
}

std::span<const SceneSetRange> AllSceneRanges() { return kSetTable; }

}  // namespace lumora
