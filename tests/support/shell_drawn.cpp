/*
 * Walks the canvases and gathers the names of the top panels in the scene called "Main" that hold
 * a visible graphic, in the order the walk first meets them. Elements of other scenes are passed
 * over, whatever they draw.
 */
#include "tests/support/shell_drawn.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_walker.h"
#include "engine/ui/graphic.h"

namespace lumora::testing {

std::vector<std::string> ShellDrawn(TestApp& app) {
  engine::Scene* main = app.scenes().Get("Main");
  std::vector<std::string> panels;
  std::vector<engine::Rect> clips;
  engine::CanvasWalker::Walk(app.engine(), false, clips, [&](const engine::UiNode& node) {
    if (&node.object->scene() != main) return;
    const bool draws = std::any_of(node.object->components().begin(),
                                   node.object->components().end(), [](const auto& c) {
                                     const auto* g = dynamic_cast<const engine::Graphic*>(c.get());
                                     return g && g->enabled() && g->color.a > 0;
                                   });
    if (!draws) return;
    // The panel is the element's ancestor right under the canvas.
    engine::GameObject* panel = node.object;
    while (panel->parent() && panel->parent()->parent()) panel = panel->parent();
    // Panels are told apart by name alone, so a panel with many drawn elements, or two panels
    // sharing a name, give one entry.
    if (std::find(panels.begin(), panels.end(), panel->name()) == panels.end()) {
      panels.push_back(panel->name());
    }
  });
  return panels;
}

}  // namespace lumora::testing
