#pragma once

#include <string_view>

#include "engine/assets/sprite.h"

namespace lumora::engine {

// Plain white shapes made in memory, for scenes that draw shapes before (or without) baked
// pictures: "builtin/white" (a square), "builtin/circle" and "builtin/rounded" (a square with
// round corners of a quarter of its side). Tint them with the renderer's colour. Each is made
// once and shared. Any other key gives nullptr.
SpritePtr BuiltinSprite(std::string_view key);

}  // namespace lumora::engine
