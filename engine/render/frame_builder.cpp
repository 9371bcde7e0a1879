/*
 * Rebuilds the draw list from scratch, world first and UI after it, so the UI covers the world.
 * Graphics append their own items; this code only picks the enabled ones and sets their order.
 */
#include "engine/render/frame_builder.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/main/engine.h"
#include "engine/ui/canvas_walker.h"
#include "engine/ui/graphic.h"
#include "engine/world2d/camera.h"
#include "engine/world2d/world_graphic.h"

namespace lumora::engine {

void FrameBuilder::Build(DrawList& list) {
  list.Clear();
  // Clear leaves the colour alone, so a reused list would otherwise keep an earlier camera's
  // background.
  list.clearColor = Color::Rgb255(0xFF, 0xF6, 0xE5);
  BuildWorld(list);
  BuildUi(list);
}

void FrameBuilder::BuildWorld(DrawList& list) {
  Camera* cam = Camera::Active(engine_);
  if (!cam) return;
  list.clearColor = cam->backgroundColor;
  WorldWalker::Collect(engine_, nodes_);
  drawn_.clear();
  for (WorldNode& node : nodes_) {
    for (const auto& c : node.object->components()) {
      auto* g = dynamic_cast<WorldGraphic*>(c.get());
      // Holds a pointer into nodes_, which must not grow or shrink until the drawing loop is done.
      if (g && g->enabled()) drawn_.push_back({&node, g});
    }
  }
  // Far to near; then by order; then as found (stable).
  std::stable_sort(drawn_.begin(), drawn_.end(), [](const Drawn& a, const Drawn& b) {
    if (a.node->z != b.node->z) return a.node->z > b.node->z;
    return a.graphic->sortingOrder < b.graphic->sortingOrder;
  });
  WorldGraphic::View view{cam->WorldToScreen(), {}, cam->pixelsPerUnit()};
  for (const Drawn& d : drawn_) {
    // One view serves all graphics; only the object's map changes between them.
    view.objectToWorld = d.node->toWorld;
    d.graphic->Render(view, list);
  }
}

void FrameBuilder::BuildUi(DrawList& list) {
  CanvasWalker::Walk(engine_, false, list.clips, [&list](const UiNode& node) {
    for (const auto& c : node.object->components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (g && g->enabled()) g->Render(node, list);
    }
  });
}

}  // namespace lumora::engine
