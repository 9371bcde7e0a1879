/*
 * Tests whether a world point lies in a box that moves, turns about z and scales with its object,
 * by carrying the point into the box's frame.
 */
#include "engine/world2d/box_collider_2d.h"

#include <cmath>

#include "engine/core/transform.h"

namespace lumora::engine {

void BoxCollider2D::Describe(Fields& f) { f.Field("size", size).Field("offset", offset); }

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
  const Transform& t = transform();
  const Vec3 scale = t.lossyScale();
  const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
  // A box scaled flat has no area to hit, and the divisions below need both scales non-zero.
  if (sx == 0 || sy == 0) return false;
  const Vec3 centre = t.position();
  const float angle = t.eulerAngles().z * kDegToRad;
  const float dx = world.x - centre.x, dy = world.y - centre.y;
  // Into the box's own axes (undo the turn about z), then its unscaled units.
  const float lx = (std::cos(angle) * dx + std::sin(angle) * dy) / sx - offset.x;
  const float ly = (-std::sin(angle) * dx + std::cos(angle) * dy) / sy - offset.y;
  // Edges count as hits: with size 1, scale 2 and no offset, a point 1 unit along the box's axis
  // gives 0.5.
  return std::fabs(lx) <= size.x * 0.5f && std::fabs(ly) <= size.y * 0.5f;
}

}  // namespace lumora::engine
