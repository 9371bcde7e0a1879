/*
 * Inverts and builds 2D affine maps and measures what they do to rectangles. A map takes x, y to
 * a*x + c*y + tx, b*x + d*y + ty, so (a, b) and (c, d) are the images of the two unit axes.
 */
#include "engine/render/affine.h"

#include <algorithm>
#include <cmath>

namespace lumora::engine {

namespace {
// Below this determinant or length (in pixels) a map or a side counts as flat.
constexpr float kFlat = 1e-6f;
}  // namespace

std::optional<Affine2> Affine2::Inverse() const {
  const float det = a * d - b * c;
  if (std::fabs(det) < kFlat) return std::nullopt;
  const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return Affine2{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// The z parts of the turned axes are dropped, which projects the result onto the plane: a 60
// degree turn about y halves the x axis.
Affine2 Affine2::FromLocal(Vec2 position, const Quat& rotation, Vec3 scale) {
  Vec3 xAxis{1, 0, 0};
  Vec3 yAxis{0, 1, 0};
  if (!rotation.IsIdentity()) {
    xAxis = rotation.Rotate(xAxis);
    yAxis = rotation.Rotate(yAxis);
  }
  return {xAxis.x * scale.x, xAxis.y * scale.x, yAxis.x * scale.y,
          yAxis.y * scale.y, position.x,        position.y};
}

std::optional<ScreenQuad> QuadOf(const Affine2& m, const Rect& local) {
  const Vec2 size = local.size();
  const Vec2 ax = m.ApplyLinear({size.x, 0});
  const Vec2 ay = m.ApplyLinear({0, size.y});
  const float width = std::hypot(ax.x, ax.y);
  if (width < kFlat) return std::nullopt;
  // Down the texture is the x side turned a quarter clockwise on screen; local +y is up.
  const Vec2 down{-ax.y / width, ax.x / width};
  // Only the part of the y side at right angles to the x side counts, so shear is lost: sides (4,
  // 0) and (1, -3) give height 3. A negative result means the picture is mirrored.
  const float height = -(ay.x * down.x + ay.y * down.y);
  if (std::fabs(height) < kFlat) return std::nullopt;
  ScreenQuad q;
  q.center = m.Apply(local.center());
  q.size = {width, std::fabs(height)};
  q.angle = std::atan2(ax.y, ax.x) / kDegToRad;
  q.flipY = height < 0;
  return q;
}

Rect BoundsOf(const Affine2& m, const Rect& local) {
  const Vec2 corners[4] = {m.Apply(local.min), m.Apply({local.max.x, local.min.y}),
                           m.Apply(local.max), m.Apply({local.min.x, local.max.y})};
  Rect r{corners[0], corners[0]};
  for (const Vec2& p : corners) {
    r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
    r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
  }
  return r;
}

}  // namespace lumora::engine
