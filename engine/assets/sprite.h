#pragma once

#include <memory>
#include <string>

namespace lumora::engine {

class Texture;

// A picture that sprite renderers and UI images show: a texture and its size in pixels,
// named by its catalogue key. A sprite without a texture draws as a placeholder.
struct Sprite {
  std::string key;
  std::shared_ptr<Texture> texture;
  int width = 0;
  int height = 0;
  float pixelsPerUnit = 100;  // world units: width / pixelsPerUnit
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace lumora::engine
