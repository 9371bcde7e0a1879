/*
 * Works out a UI element's rectangle and pivot from its parent's rectangle. Nothing is cached:
 * rect() and LocalPivotPosition() climb the parents through ParentRect on each call, while RectIn
 * and PivotIn use a rectangle the caller already has. A missing parent rect counts as an empty
 * rectangle at the origin.
 */
#include "engine/core/rect_transform.h"

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace lumora::engine {

Rect RectTransform::ParentRect() const {
  GameObject* p = owner_.parent();
  if (!p || !p->rectTransform()) return {};
  return p->rectTransform()->rect();
}

Rect RectTransform::rect() const { return RectIn(ParentRect()); }

Vec2 RectTransform::LocalPivotPosition() const { return PivotIn(ParentRect()); }

Rect RectTransform::RectIn(const Rect& parent) const {
  if (isRoot_) return {rootSize_ * -0.5f, rootSize_ * 0.5f};
  const Vec2 ps = parent.size();
  const Vec2 aMin = parent.min + ps * anchorMin;
  const Vec2 aMax = parent.min + ps * anchorMax;
  // Anchors 0 and 1 in a parent 200 wide with a sizeDelta of -20 give 180; equal anchors give
  // sizeDelta itself.
  const Vec2 size = (aMax - aMin) + sizeDelta;
  return {size * pivot * -1.0f, size * (Vec2{1, 1} - pivot)};
}

Vec2 RectTransform::PivotIn(const Rect& parent) const {
  if (isRoot_) return {};
  const Vec2 ps = parent.size();
  const Vec2 aMin = parent.min + ps * anchorMin;
  const Vec2 aMax = parent.min + ps * anchorMax;
  return aMin + (aMax - aMin) * pivot + anchoredPosition;
}

bool RectTransform::ScreenPointToLocal(Vec2 screen, Vec2& local) const {
  return owner_.scene().frameLoop().ScreenPointToLocal(owner_, screen, local);
}

}  // namespace lumora::engine
