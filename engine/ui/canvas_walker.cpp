/*
 * Finds the canvases to draw and turns each UI tree into nodes that carry a screen transform, a
 * local rectangle and a clip index. Walk goes down from the roots and hands nodes to a visitor,
 * while NodeOf climbs from one element and rebuilds the same transforms on the way back. Both
 * start at RootNode and step through ChildNode, so a layout change made there reaches both.
 */
#include "engine/ui/canvas_walker.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_mask_2d.h"

namespace lumora::engine {

namespace {

// Collects the canvases below an object that are not inside another canvas.
void CollectCanvases(GameObject& go, std::vector<Canvas*>& out) {
  if (!go.activeInHierarchy() || go.destroyed()) return;
  if (Canvas* c = go.Get<Canvas>(); c && c->enabled()) {
    out.push_back(c);
    // An enabled canvas ends the descent: canvases below it are walked as part of its tree.
    return;
  }
  for (const auto& child : go.children()) CollectCanvases(*child, out);
}

Rect Intersect(const Rect& a, const Rect& b) {
  Rect r{{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
         {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
  // Rectangles that do not overlap give an empty one, not an inverted one: 0..10 with 20..30
  // becomes 20..20.
  r.max = {std::max(r.max.x, r.min.x), std::max(r.max.y, r.min.y)};
  return r;
}

void WalkNode(const UiNode& node, std::vector<Rect>& clips, const CanvasWalker::Visit& visit) {
  UiNode here = node;
  if (RectMask2D* mask = node.object->Get<RectMask2D>(); mask && mask->isActiveAndEnabled()) {
    Rect box = BoundsOf(node.toScreen, node.rect);
    // Nested masks narrow each other, so one index is enough to describe the whole clip of a node.
    if (node.clip >= 0) box = Intersect(box, clips[static_cast<std::size_t>(node.clip)]);
    clips.push_back(box);
    here.clip = static_cast<int>(clips.size()) - 1;
  }
  visit(here);
  for (const auto& child : node.object->children()) {
    if (!child->activeSelf() || child->destroyed() || !child->rectTransform()) continue;
    UiNode c = CanvasWalker::ChildNode(here, *child);
    // ChildNode leaves the clip at -1, so the parent's is handed down here.
    c.clip = here.clip;
    WalkNode(c, clips, visit);
  }
}

UiNode RootNode(Canvas& canvas) {
  GameObject& go = canvas.gameObject();
  // Requires a RectTransform: Walk checks for it, and NodeOf gathers only objects that have one.
  RectTransform& r = *go.rectTransform();
  r.MakeRoot(canvas.size());  // follows the screen even if code changed the root
  return {&go, Canvas::CanvasToScreen(canvas.engine().screenSize()), r.rect(), -1};
}

}  // namespace

std::vector<Canvas*> CanvasWalker::Canvases(Engine& engine, bool listeningOnly) {
  std::vector<Canvas*> out;
  for (const auto& scene : engine.scenes().scenes()) {
    if (!scene->live()) continue;
    if (listeningOnly && !EventSystem::ListeningIn(*scene)) continue;
    for (const auto& root : scene->roots()) CollectCanvases(*root, out);
  }
  // The sort must be stable, as canvases of equal sortingOrder keep the scene and hierarchy order
  // they were collected in.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  return out;
}

UiNode CanvasWalker::ChildNode(const UiNode& parent, GameObject& child) {
  const RectTransform& r = *child.rectTransform();
  const Transform& t = child.transform();
  const Affine2 local =
      Affine2::FromLocal(r.PivotIn(parent.rect), t.localRotation(), t.localScale());
  return {&child, parent.toScreen * local, r.RectIn(parent.rect), -1};
}

std::optional<UiNode> CanvasWalker::NodeOf(GameObject& element) {
  // Up to the outermost canvas: a canvas inside another one's tree is a plain element.
  std::vector<GameObject*> chain;
  std::size_t canvasAt = 0;
  Canvas* canvas = nullptr;
  for (GameObject* go = &element; go && go->rectTransform(); go = go->parent()) {
    chain.push_back(go);
    if (Canvas* c = go->Get<Canvas>()) {
      canvas = c;
      canvasAt = chain.size() - 1;
    }
  }
  if (!canvas) return std::nullopt;
  UiNode node = RootNode(*canvas);
  // Steps down from just below the canvas to the element at index 0. For element, panel, canvas,
  // canvasAt is 2 and the panel is placed first; if the element is the canvas, the root node is
  // returned.
  for (std::size_t i = canvasAt; i-- > 0;) node = ChildNode(node, *chain[i]);
  return node;
}

void CanvasWalker::Walk(Engine& engine, bool listeningOnly, std::vector<Rect>& clips,
                        const Visit& visit) {
  for (Canvas* canvas : Canvases(engine, listeningOnly)) {
    if (!canvas->gameObject().rectTransform()) continue;  // not awake yet
    WalkNode(RootNode(*canvas), clips, visit);
  }
}

}  // namespace lumora::engine
