#pragma once

#include "engine/core/math.h"

namespace lumora::engine {

// What a UI pointer event carries, in screen pixels.
struct PointerEvent {
  Vec2 position;       // where the pointer is now
  Vec2 pressPosition;  // where the current press began
  Vec2 delta;          // movement since the last event of this press
  float wheel = 0;     // wheel steps, positive away from the user (scroll events)
};

// Interfaces of components that take UI pointer events. A component implements the ones it
// needs beside Component; the event system finds them on the element under the pointer or
// its nearest ancestor that has one, among active and enabled components only.

// The pointer went down on the element.
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& e) = 0;
};

// The press that began on the element ended (wherever the pointer is then).
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& e) = 0;
};

// A click: the press began and ended on the element, and no drag took the press over.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& e) = 0;
};

// A press that moved past the drag threshold. Once a drag begins on an ancestor of the
// pressed element, the press no longer counts as a click.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& e) = 0;
  virtual void OnDrag(const PointerEvent& e) = 0;
  virtual void OnEndDrag(const PointerEvent& e) = 0;
};

// The wheel turned over the element.
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(const PointerEvent& e) = 0;
};

// The element became the selected one (a press on it, or code), or stopped being it.
class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;
};

}  // namespace lumora::engine
