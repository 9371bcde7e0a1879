#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/affine.h"

namespace lumora::engine {

class Engine;
class GameObject;

// One active world object as a walk over the loaded scenes finds it.
struct WorldNode {
  GameObject* object = nullptr;
  Affine2 toWorld;    // local (x, y) to world (x, y), rotations seen from the front
  float z = 0;        // world z
  std::size_t order;  // position in scene load and hierarchy order
};

// Walks the active objects of the live scenes outside canvases, depth first, a parent before
// its children, with each object's map to world space.
class WorldWalker {
 public:
  static void Collect(Engine& engine, std::vector<WorldNode>& out);
};

}  // namespace lumora::engine
