/*
 * Moves a content element inside a viewport by changing its anchoredPosition, from drags, wheel
 * steps or a normalized position. Both rectangles are measured in the space of the content's
 * parent, since the deltas are applied there. Drags and wheel steps go through MoveContent, which
 * drops the axes switched off, moves and then clamps. Setting a normalized position computes the
 * final place directly and heeds neither axis switch.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_walker.h"

namespace lumora::engine {

namespace {

// How far the content can travel; zero or negative when it fits the view.
float Range(float contentSize, float viewSize) { return contentSize - viewSize; }

}  // namespace

void ScrollRect::Describe(Fields& f) {
  f.Field("content", content)
      .Field("viewport", viewport)
      .Field("horizontal", horizontal)
      .Field("vertical", vertical)
      .Field("scrollSensitivity", scrollSensitivity);
}

// Fails, leaving b untouched, when an element, its node or the inverse of the parent's transform
// is missing; callers then leave the content where it is.
bool ScrollRect::Measure(Bounds& b) const {
  GameObject* view = viewport ? viewport : &gameObject();
  if (!content || !content->rectTransform() || !content->parent() || !view->rectTransform())
    return false;
  const auto parent = CanvasWalker::NodeOf(*content->parent());
  const auto v = CanvasWalker::NodeOf(*view);
  const auto c = CanvasWalker::NodeOf(*content);
  if (!parent || !v || !c) return false;
  const auto toParent = parent->toScreen.Inverse();
  if (!toParent) return false;
  b.view = BoundsOf(*toParent * v->toScreen, v->rect);
  b.content = BoundsOf(*toParent * c->toScreen, c->rect);
  return true;
}

Vec2 ScrollRect::normalizedPosition() const {
  Bounds b;
  if (!Measure(b)) return {};
  Vec2 n;
  const float rx = Range(b.content.size().x, b.view.size().x);
  const float ry = Range(b.content.size().y, b.view.size().y);
  // Content 300 wide in a view 100 wide has range 200; with its left edge 50 left of the view's, x
  // is 50 / 200 = 0.25.
  if (rx > 0) n.x = std::clamp((b.view.min.x - b.content.min.x) / rx, 0.0f, 1.0f);
  if (ry > 0) n.y = std::clamp((b.view.min.y - b.content.min.y) / ry, 0.0f, 1.0f);
  return n;
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
  Bounds b;
  // std::clamp would let a NaN through into anchoredPosition, so it is refused first.
  if (std::isnan(n.x) || std::isnan(n.y) || !Measure(b)) return;
  n = {std::clamp(n.x, 0.0f, 1.0f), std::clamp(n.y, 0.0f, 1.0f)};
  Vec2 delta;
  const float rx = Range(b.content.size().x, b.view.size().x);
  const float ry = Range(b.content.size().y, b.view.size().y);
  delta.x = rx > 0 ? (b.view.min.x - n.x * rx) - b.content.min.x : b.view.min.x - b.content.min.x;
  // Along y, content that fits ignores n and rests at the view's top; along x it rests at the
  // left.
  delta.y = ry > 0 ? (b.view.min.y - n.y * ry) - b.content.min.y : b.view.max.y - b.content.max.y;
  content->rectTransform()->anchoredPosition = content->rectTransform()->anchoredPosition + delta;
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
  SetNormalizedPosition({x, normalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
  SetNormalizedPosition({normalizedPosition().x, y});
}

void ScrollRect::Clamp() {
  Bounds b;
  if (!Measure(b)) return;
  const float rx = Range(b.content.size().x, b.view.size().x);
  const float ry = Range(b.content.size().y, b.view.size().y);
  Vec2 delta;
  if (horizontal) {
    // With a view at 0..100 and content 300 wide, the left edge may lie in -200..0: at -200 the
    // right edges meet, at 0 the left ones.
    const float x =
        rx > 0 ? std::clamp(b.content.min.x, b.view.min.x - rx, b.view.min.x) : b.view.min.x;
    delta.x = x - b.content.min.x;
  }
  if (vertical) {
    const float y = ry > 0 ? std::clamp(b.content.min.y, b.view.min.y - ry, b.view.min.y)
                           : b.view.max.y - b.content.size().y;
    delta.y = y - b.content.min.y;
  }
  content->rectTransform()->anchoredPosition = content->rectTransform()->anchoredPosition + delta;
}

void ScrollRect::MoveContent(Vec2 delta) {
  if (!content || !content->rectTransform()) return;
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  RectTransform& r = *content->rectTransform();
  r.anchoredPosition = r.anchoredPosition + delta;
  Clamp();
}

bool ScrollRect::PointerInParent(Vec2 screen, Vec2& out) const {
  if (!content || !content->parent()) return false;
  const auto parent = CanvasWalker::NodeOf(*content->parent());
  if (!parent) return false;
  const auto inverse = parent->toScreen.Inverse();
  if (!inverse) return false;
  out = inverse->Apply(screen);
  return true;
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
  // From where the press began, so the content keeps under the finger past the threshold.
  dragging_ =
      content && content->rectTransform() && PointerInParent(e.pressPosition, dragStartPointer_);
  if (dragging_) dragStartPosition_ = content->rectTransform()->anchoredPosition;
}

void ScrollRect::OnDrag(const PointerEvent& e) {
  Vec2 now;
  if (!dragging_ || !content || !content->rectTransform() || !PointerInParent(e.position, now))
    return;
  // Measured from the start of the drag, not added up per event: pulled 50 past a limit, the
  // pointer must come back those 50 before the content moves again.
  const Vec2 target = dragStartPosition_ + (now - dragStartPointer_);
  MoveContent(target - content->rectTransform()->anchoredPosition);
}

void ScrollRect::OnScroll(const PointerEvent& e) {
  // A turn towards the user (negative) goes further along: down a list, or to its right.
  const float step = e.wheel * scrollSensitivity;
  if (vertical) {
    // With both axes on, the wheel moves only the vertical one.
    MoveContent({0, -step});
  } else if (horizontal) {
    MoveContent({step, 0});
  }
}

}  // namespace lumora::engine
