#pragma once

#include "engine/core/math.h"

namespace lumora::engine {

class GameObject;

// Axis-aligned rectangle in a local space.
struct Rect {
  Vec2 min, max;
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
};

// Layout of a UI element inside its parent's rectangle: anchors, pivot, anchored position
// and size delta, in canvas units (1920x1080 at the reference resolution).
class RectTransform {
 public:
  explicit RectTransform(GameObject& owner) : owner_(owner) {}

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  // The element's rectangle relative to its own pivot.
  Rect rect() const;
  Vec2 size() const { return rect().size(); }
  // Where the pivot stands in the parent's local space.
  Vec2 LocalPivotPosition() const;
  // The same two, given the parent's rectangle (for walks that lay out a whole tree).
  Rect RectIn(const Rect& parent) const;
  Vec2 PivotIn(const Rect& parent) const;

  // A screen point (pixels, y down) in this element's local space, where rect() lies (origin
  // at the pivot, y up), through the canvas the element is drawn on. False when the element
  // is not under a canvas or is drawn flat (scaled to nothing, or turned edge-on).
  bool ScreenPointToLocal(Vec2 screen, Vec2& local) const;

  // A canvas root fills the given size, centred on its own origin.
  void MakeRoot(Vec2 size) {
    isRoot_ = true;
    rootSize_ = size;
  }
  bool isRoot() const { return isRoot_; }

  GameObject& gameObject() const { return owner_; }

 private:
  Rect ParentRect() const;

  GameObject& owner_;
  bool isRoot_ = false;
  Vec2 rootSize_;
};

}  // namespace lumora::engine
