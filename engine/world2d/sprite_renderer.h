#pragma once

#include "engine/assets/sprite.h"
#include "engine/world2d/world_graphic.h"

namespace lumora::engine {

// Draws a sprite in the world, centred on its object, sprite.width / pixelsPerUnit world units
// wide, tinted by color (alpha fades it). No sprite: nothing is drawn. A sprite without a
// picture draws as a grey box (logged once). Turned about y, it narrows by |cos y|; turned
// about z, it rotates.
class SpriteRenderer : public WorldGraphic {
 public:
  SpritePtr sprite;    // nullptr: nothing drawn
  Color color;         // tints the sprite; alpha fades it
  bool flipX = false;  // mirrored left to right
  bool flipY = false;  // mirrored top to bottom

  // sprite, color, sortingOrder, flipX, flipY
  void Describe(Fields& f) override;
  void Render(const View& view, DrawList& list) override;

  // The sprite's size in world units before the object's scale (1 x 1 for a sprite without
  // a size, (0, 0) without a sprite).
  Vec2 size() const;
};

}  // namespace lumora::engine
