#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/rect_transform.h"
#include "engine/render/affine.h"

namespace lumora::engine {

class Engine;
class GameObject;
class Canvas;

// One UI element as a walk over its canvas finds it.
struct UiNode {
  GameObject* object = nullptr;
  Affine2 toScreen;  // the element's local space (origin at its pivot) to screen pixels
  Rect rect;         // the element's rectangle in its local space
  int clip = -1;     // index of the screen rectangle it is clipped to; -1: none
};

// Walks the UI trees of the drawn canvases in drawing order: canvases by sortingOrder, then
// scene load order, then hierarchy order; inside a canvas, depth first, a parent before its
// children. Inactive objects are skipped with their children, and so are objects without a
// RectTransform. A RectMask2D clips its element's children (and the element) to its rectangle.
class CanvasWalker {
 public:
  using Visit = std::function<void(const UiNode&)>;

  // listeningOnly: only the canvases of scenes whose event system is on. Clip rectangles are
  // appended to clips; nodes refer to them by index.
  static void Walk(Engine& engine, bool listeningOnly, std::vector<Rect>& clips,
                   const Visit& visit);
  // The drawn canvases in drawing order.
  static std::vector<Canvas*> Canvases(Engine& engine, bool listeningOnly);

  // The node of a child element, given its parent's node (clips are not applied).
  static UiNode ChildNode(const UiNode& parent, GameObject& child);
  // An element's node found by walking up to its canvas; nothing when it is not under a
  // canvas. Its clip is -1.
  static std::optional<UiNode> NodeOf(GameObject& element);
};

}  // namespace lumora::engine
