#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/world2d/world_walker.h"

namespace lumora::engine {

class Engine;
class WorldGraphic;

// Turns the engine's scenes into one frame's draw list: the active camera's background and
// the world's graphics far to near, then the canvases in their drawing order over it.
// Without an active camera the frame is cleared to the app's cream and only the UI draws.
class FrameBuilder {
 public:
  explicit FrameBuilder(Engine& engine) : engine_(engine) {}

  // Fills list (emptied first).
  void Build(DrawList& list);

 private:
  void BuildWorld(DrawList& list);
  void BuildUi(DrawList& list);

  Engine& engine_;
  std::vector<WorldNode> nodes_;
  struct Drawn {
    WorldNode* node;
    WorldGraphic* graphic;
  };
  std::vector<Drawn> drawn_;
};

}  // namespace lumora::engine
