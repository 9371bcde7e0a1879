/*
 * Shifts the content of a horizontal scroll view by the smallest distance that brings a child into
 * view, treating the child's x as its right edge.
 */
#include "app/shell/scroll_rect_extensions.h"

#include "engine/core/game_object.h"
#include "engine/ui/scroll_rect.h"

namespace lumora {

void ScrollRectExtensions::EnsureVisibility(engine::ScrollRect& scrollRect,
                                            engine::RectTransform& child, float padding) {
  engine::GameObject* viewport =
      scrollRect.viewport ? scrollRect.viewport : &scrollRect.gameObject();
  if (!scrollRect.content || !scrollRect.content->rectTransform() || !viewport->rectTransform())
    return;
  engine::RectTransform& content = *scrollRect.content->rectTransform();
  const float w = viewport->rectTransform()->size().x;
  const engine::Vec2 c = content.anchoredPosition;
  const float x = child.anchoredPosition.x;
  const float cw = child.size().x;
  const float a = -c.x;
  float d = 0;
  if (x > a - padding) {
    d = (a - padding) - x;
  } else {
    // With w 800, padding 20 and content at 0, a child at x -900 and 100 wide has its left edge at
    // -1000; b is -780, so the content moves by 220.
    const float b = a - w + padding;
    if (x - cw < b) d = b - (x - cw);
  }
  content.anchoredPosition = {c.x + d, c.y};
}

}  // namespace lumora
