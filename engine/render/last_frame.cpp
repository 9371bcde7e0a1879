/*
 * Compares a new draw list with the remembered one, slot by slot, to find the area to repaint.
 * Remember must follow a drawn frame for the next comparison to hold, and Forget forces a full
 * repaint.
 */
#include "engine/render/last_frame.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/texture.h"

namespace lumora::engine {

namespace {

bool SameClip(const Rect* a, const Rect* b) {
  // Two unclipped items match; a clipped and an unclipped one do not.
  if (!a || !b) return a == b;
  return a->min == b->min && a->max == b->max;
}

bool SameItem(const DrawItem& a, const DrawList& la, const DrawItem& b, const DrawList& lb) {
  return a.texture == b.texture && a.u0 == b.u0 && a.v0 == b.v0 && a.u1 == b.u1 && a.v1 == b.v1 &&
         a.quad.center == b.quad.center && a.quad.size == b.quad.size &&
         a.quad.angle == b.quad.angle && a.quad.flipY == b.quad.flipY && a.flipX == b.flipX &&
         a.color == b.color && a.greyed == b.greyed && SameClip(la.ClipOf(a), lb.ClipOf(b));
}

// Whole pixels, within the screen.
Rect Pixels(const Rect& r, Vec2 screen) {
  // Rounds outwards so that partly covered pixels are included: 10.2 to 19.5 becomes 10 to 20.
  const Rect whole{{std::floor(r.min.x), std::floor(r.min.y)},
                   {std::ceil(r.max.x), std::ceil(r.max.y)}};
  return Intersection(whole, {{0, 0}, screen});
}

}  // namespace

std::optional<Rect> LastFrame::Damage(const DrawList& list, Vec2 screen) const {
  const Rect all{{0, 0}, screen};
  if (!valid_ || !(list.clearColor == list_.clearColor)) return all;
  Rect damage;
  const std::size_t n = std::max(list.items.size(), list_.items.size());
  for (std::size_t i = 0; i < n; ++i) {
    const DrawItem* now = i < list.items.size() ? &list.items[i] : nullptr;
    const DrawItem* was = i < list_.items.size() ? &list_.items[i] : nullptr;
    // The same texture object can have new pixels, so its version is checked too. A non-null was
    // keeps i within versions_.
    if (now && was && SameItem(*now, list, *was, list_) &&
        (!now->texture || now->texture->version() == versions_[i])) {
      continue;
    }
    // A moved item damages both its new place and its old one, which must be painted over.
    if (now) damage = Union(damage, list.Bounds(*now));
    if (was) damage = Union(damage, list_.Bounds(*was));
  }
  damage = Pixels(damage, screen);
  if (Empty(damage)) return std::nullopt;
  return damage;
}

void LastFrame::Remember(const DrawList& list) {
  list_ = list;
  versions_.clear();
  versions_.reserve(list.items.size());
  for (const DrawItem& item : list.items) {
    // Untextured items store 0 to keep versions_ in step with the items.
    versions_.push_back(item.texture ? item.texture->version() : 0);
  }
  valid_ = true;
}

void LastFrame::Forget() {
  valid_ = false;
  list_.Clear();
  versions_.clear();
}

}  // namespace lumora::engine
