#include "engine/assets/builtin_sprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/texture.h"

namespace lumora::engine {

namespace {

constexpr int kShapeSize = 128;

// A white shape whose coverage at a pixel centre comes from the signed distance (in pixels,
// negative inside) to its edge, smoothed over one pixel.
SpritePtr MakeShape(std::string_view key, const std::function<float(float, float)>& distance) {
  std::vector<uint8_t> rgba(static_cast<std::size_t>(kShapeSize) * kShapeSize * 4, 255);
  for (int y = 0; y < kShapeSize; ++y) {
    for (int x = 0; x < kShapeSize; ++x) {
      const float d = distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
      rgba[(static_cast<std::size_t>(y) * kShapeSize + x) * 4 + 3] =
          static_cast<uint8_t>(std::lround(cover * 255.0f));
    }
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->key = std::string(key);
  sprite->texture = std::make_shared<Texture>(kShapeSize, kShapeSize, std::move(rgba));
  sprite->width = kShapeSize;
  sprite->height = kShapeSize;
  return sprite;
}

// Distance to a rounded square of the shape's size with corner radius r.
float RoundedDistance(float x, float y, float r) {
  const float half = kShapeSize * 0.5f;
  const float qx = std::fabs(x - half) - (half - r);
  const float qy = std::fabs(y - half) - (half - r);
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

}  // namespace

SpritePtr BuiltinSprite(std::string_view key) {
  static const SpritePtr white = MakeShape("builtin/white", [](float, float) { return -1.0f; });
  static const SpritePtr circle = MakeShape(
      "builtin/circle", [](float x, float y) { return RoundedDistance(x, y, kShapeSize * 0.5f); });
  static const SpritePtr rounded = MakeShape("builtin/rounded", [](float x, float y) {
    return RoundedDistance(x, y, kShapeSize * 0.25f);
  });
  if (key == "builtin/white") return white;
  if (key == "builtin/circle") return circle;
  if (key == "builtin/rounded") return rounded;
  return nullptr;
}

}  // namespace lumora::engine
