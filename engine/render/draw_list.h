#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/rect_transform.h"
#include "engine/render/affine.h"

namespace lumora::engine {

class Texture;

// One textured or plain quad of a frame, in screen pixels.
struct DrawItem {
  std::shared_ptr<Texture> texture;      // nullptr: a plain colour
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // the part of the texture, 0..1 from its top left
  ScreenQuad quad;
  bool flipX = false;
  Color color;          // multiplies the texture; alpha blends
  bool greyed = false;  // drawn in soft greys
  int clip = -1;        // index into DrawList::clips; -1: the whole screen
};

// What one frame draws, back to front: the clear colour, then the items in order.
struct DrawList {
  Color clearColor = Color::Rgb255(0xFF, 0xF6, 0xE5);
  std::vector<DrawItem> items;
  std::vector<Rect> clips;  // screen rectangles that items may be clipped to

  void Clear() {
    items.clear();
    clips.clear();
  }
  // The clip rectangle of an item, or nullptr when it may draw anywhere on the screen.
  const Rect* ClipOf(const DrawItem& item) const {
    return item.clip >= 0 && item.clip < static_cast<int>(clips.size())
               ? &clips[static_cast<std::size_t>(item.clip)]
               : nullptr;
  }
  // The screen pixels an item can touch: its quad's bounding box (turned as it is drawn, a
  // pixel wider all round for filtering) within its clip; empty when it is not drawn.
  Rect Bounds(const DrawItem& item) const;
};

// Rectangles that have no area.
bool Empty(const Rect& r);
// The part that two rectangles share (empty when none).
Rect Intersection(const Rect& a, const Rect& b);
// The smallest rectangle that holds both; an empty one adds nothing.
Rect Union(const Rect& a, const Rect& b);

// The soft grey that stands for a colour in the greyed look: its lightness, washed towards
// white, with the alpha kept.
Color GreyOf(Color c);

}  // namespace lumora::engine
