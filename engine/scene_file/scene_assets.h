#pragma once

#include <string>

#include "engine/core/fields.h"

namespace lumora::engine {

// Sprites and clips named by key in scene data.
class SceneAssets {
 public:
  virtual ~SceneAssets() = default;
  virtual SpritePtr SpriteByKey(const std::string& key) = 0;
  virtual AudioClipPtr ClipByKey(const std::string& key) = 0;
};

}  // namespace lumora::engine
