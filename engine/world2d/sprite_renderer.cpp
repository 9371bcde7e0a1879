/*
 * Turns a sprite into one textured, tinted quad, sized from its pixels and placed by the object's
 * and camera's maps.
 */
#include "engine/world2d/sprite_renderer.h"

#include "engine/render/placeholder.h"

namespace lumora::engine {

void SpriteRenderer::Describe(Fields& f) {
  f.Field("sprite", sprite)
      .Field("color", color)
      .Field("sortingOrder", sortingOrder)
      .Field("flipX", flipX)
      .Field("flipY", flipY);
}

Vec2 SpriteRenderer::size() const {
  if (!sprite) return {};
  // Avoids dividing by zero and keeps a sprite without a size visible.
  if (sprite->width <= 0 || sprite->height <= 0 || sprite->pixelsPerUnit <= 0) return {1, 1};
  // 200 pixels at 100 pixels a unit span 2 units.
  return {static_cast<float>(sprite->width) / sprite->pixelsPerUnit,
          static_cast<float>(sprite->height) / sprite->pixelsPerUnit};
}

void SpriteRenderer::Render(const View& view, DrawList& list) {
  if (!sprite || color.a <= 0) return;
  const Vec2 half = size() * 0.5f;
  const auto quad = QuadOf(view.worldToScreen * view.objectToWorld, {half * -1.0f, half});
  if (!quad) return;  // edge-on
  DrawItem item;
  item.texture = sprite->texture;
  item.color = color;
  if (!item.texture) {
    ReportMissingPicture(sprite->key);
    // Keeps the tint's alpha, so a placeholder fades like the picture would.
    item.color = {kPlaceholderColor.r, kPlaceholderColor.g, kPlaceholderColor.b, color.a};
  }
  item.quad = *quad;
  item.flipX = flipX;
  // Toggled, not set, so that a flip already in the quad is cancelled, not lost.
  if (flipY) item.quad.flipY = !item.quad.flipY;
  list.items.push_back(std::move(item));
}

}  // namespace lumora::engine
