#include "engine/render/draw_list.h"

namespace lumora::engine {

Color GreyOf(Color c) {
  const float lightness = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  const float g = 0.45f + 0.4f * lightness;
  return {g, g, g, c.a};
}

}  // namespace lumora::engine
