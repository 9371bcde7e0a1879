#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/pointer_handlers.h"

namespace lumora::engine {

class GameObject;

// A scroll view: the content element moves inside the viewport when the pointer drags it or
// the wheel turns over it, along the axes switched on, and stays within its bounds (content
// smaller than the viewport rests at its left or top edge). The viewport (default: this
// element) and the content can be pointed elsewhere at any time. Put a RectMask2D on the
// viewport to clip the content to it.
class ScrollRect : public Component, public DragHandler, public ScrollHandler {
 public:
  GameObject* content = nullptr;   // the element that moves
  GameObject* viewport = nullptr;  // nullptr: this element
  bool horizontal = true;          // moves along x
  bool vertical = true;            // moves along y
  float scrollSensitivity = 60;    // canvas units per wheel step

  // content, viewport, horizontal, vertical, scrollSensitivity
  void Describe(Fields& f) override;

  // Where the content stands in its range, 0..1 on each axis: x 0 shows its left edge and 1
  // its right edge; y 0 shows its bottom and 1 its top. An axis along which the content fits
  // the viewport reads 0.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y);

  // Points the scroll view at other elements.
  void SetContent(GameObject* newContent) { content = newContent; }
  void SetViewport(GameObject* newViewport) { viewport = newViewport; }

  // Pointer events from the event system.
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override {}
  void OnScroll(const PointerEvent& e) override;

 private:
  struct Bounds {
    Rect view;     // the viewport, in the content's parent space
    Rect content;  // the content, in the same space
  };
  bool Measure(Bounds& b) const;
  // Moves the content by a delta of its parent's space, then back into its range.
  void MoveContent(Vec2 delta);
  void Clamp();
  bool PointerInParent(Vec2 screen, Vec2& out) const;

  Vec2 dragStartPointer_;
  Vec2 dragStartPosition_;
  bool dragging_ = false;
};

}  // namespace lumora::engine
