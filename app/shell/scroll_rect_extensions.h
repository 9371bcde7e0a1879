#pragma once

namespace lumora::engine {
class ScrollRect;
class RectTransform;
}  // namespace lumora::engine

namespace lumora {

// Scroll-view helpers.
class ScrollRectExtensions {
 public:
  // Moves a horizontal scroll view's content so that the child stands inside the viewport,
  // padding units from its edges; a child already inside moves nothing.
  static void EnsureVisibility(engine::ScrollRect& scrollRect, engine::RectTransform& child,
                               float padding);
};

}  // namespace lumora
