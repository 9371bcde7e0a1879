/*
 * Works out the screen pixels an item can touch, using small rectangle helpers, and the grey that
 * stands for a colour.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumora::engine {

namespace {
// Pixels added round an item's box: linear filtering and edge smoothing reach that far.
constexpr float kBleed = 2;
}  // namespace

// Written as a negated test so that a NaN edge also counts as empty.
bool Empty(const Rect& r) { return !(r.max.x > r.min.x && r.max.y > r.min.y); }

Rect Intersection(const Rect& a, const Rect& b) {
  return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
          {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

Rect Union(const Rect& a, const Rect& b) {
  // An empty operand must be skipped, or its corners would stretch the result, for example towards
  // the origin for a default one.
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

Rect DrawList::Bounds(const DrawItem& item) const {
  const ScreenQuad& q = item.quad;
  if (!std::isfinite(q.center.x) || !std::isfinite(q.center.y) || !std::isfinite(q.size.x) ||
      !std::isfinite(q.size.y) || !std::isfinite(q.angle)) {
    return {};
  }
  const float rad = q.angle * std::numbers::pi_v<float> / 180.0f;
  const float c = std::abs(std::cos(rad)), s = std::abs(std::sin(rad));
  const float w = std::abs(q.size.x) * 0.5f, h = std::abs(q.size.y) * 0.5f;
  // Half extents of the turned box: a 100 by 20 quad at 90 degrees gives about 12 by 52, bleed
  // included.
  const float hx = w * c + h * s + kBleed, hy = w * s + h * c + kBleed;
  Rect r{{q.center.x - hx, q.center.y - hy}, {q.center.x + hx, q.center.y + hy}};
  if (const Rect* clip = ClipOf(item)) r = Intersection(r, *clip);
  return Empty(r) ? Rect{} : r;
}

Color GreyOf(Color c) {
  const float lightness = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  // Lightness 0..1 lands in 0.45..0.85, so black turns mid grey and white stays below full white.
  const float g = 0.45f + 0.4f * lightness;
  return {g, g, g, c.a};
}

}  // namespace lumora::engine
