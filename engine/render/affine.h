#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/rect_transform.h"

namespace lumora::engine {

// A 2D affine map: p' = (a x + c y + tx, b x + d y + ty). The frame builder and the pickers use
// it to carry canvas and world spaces to screen pixels (x right, y down).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1;
  float tx = 0, ty = 0;

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyLinear(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // This map after o: (this * o)(p) = this(o(p)).
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  // The inverse map, or nothing when the map flattens the plane (an edge-on card).
  std::optional<Affine2> Inverse() const;

  static Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  // An object's local map in its parent: translation, then its 3D rotation and scale seen
  // from the front (the rotated x and y axes projected onto the plane). A turn about y thus
  // narrows the object by |cos y|; a turn about z rotates it.
  static Affine2 FromLocal(Vec2 position, const Quat& rotation, Vec3 scale);
};

// A rectangle carried to the screen, as SDL draws it: a centre, an unrotated size and a
// clockwise angle, with a flip when the map mirrors it.
struct ScreenQuad {
  Vec2 center;
  Vec2 size;
  float angle = 0;  // degrees, clockwise on screen
  bool flipY = false;
};

// The quad of a local rectangle under a map whose y axis points down the screen. Shear is
// dropped (the y side keeps its length across the x side). Empty when the rectangle is flat.
std::optional<ScreenQuad> QuadOf(const Affine2& toScreen, const Rect& local);

// The screen-space bounding box of a local rectangle under a map.
Rect BoundsOf(const Affine2& toScreen, const Rect& local);

}  // namespace lumora::engine
