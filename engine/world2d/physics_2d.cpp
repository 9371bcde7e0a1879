/*
 * Finds the front collider under a point and converts points through the active camera. A screen
 * pick becomes a world point, then a walk of the active objects gives the nodes to test. The final
 * overload does the choosing, so a caller that already holds the nodes can skip the walk.
 */
#include "engine/world2d/physics_2d.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/camera.h"
#include "engine/world2d/world_graphic.h"
#include "engine/world2d/world_walker.h"

namespace lumora::engine {

std::optional<Vec3> Physics2D::ScreenToWorld(Engine& engine, Vec2 screenPoint) {
  Camera* cam = Camera::Active(engine);
  if (!cam) return std::nullopt;
  return cam->ScreenToWorldPoint(screenPoint);
}

std::optional<Vec2> Physics2D::WorldToScreen(Engine& engine, Vec3 worldPoint) {
  Camera* cam = Camera::Active(engine);
  if (!cam) return std::nullopt;
  return cam->WorldToScreenPoint(worldPoint);
}

RaycastHit2D Physics2D::Raycast(Engine& engine, Vec2 screenPoint) {
  const auto world = ScreenToWorld(engine, screenPoint);
  if (!world) return {};
  return OverlapPoint(engine, world->xy());
}

RaycastHit2D Physics2D::OverlapPoint(Engine& engine, Vec2 worldPoint) {
  std::vector<WorldNode> nodes;
  WorldWalker::Collect(engine, nodes);
  return OverlapPoint(nodes, worldPoint);
}

// Keeps the best hit so far in a single pass; the nodes must be in walk order, since ties go to
// the later one.
RaycastHit2D Physics2D::OverlapPoint(const std::vector<WorldNode>& nodes, Vec2 worldPoint) {
  RaycastHit2D best;
  float bestZ = 0;
  int bestOrder = 0;
  for (const WorldNode& node : nodes) {
    for (const auto& c : node.object->components()) {
      auto* box = dynamic_cast<BoxCollider2D*>(c.get());
      if (!box || !box->enabled() || !box->OverlapPoint(worldPoint)) continue;
      const WorldGraphic* g = node.object->Get<WorldGraphic>();
      // An object without a graphic competes as order 0. At equal z, a later node of order 2 loses
      // to an earlier one of order 5, but another of order 5 replaces it.
      const int order = g ? g->sortingOrder : 0;
      // Nodes come in hierarchy order, so a later one of equal z and order was drawn later.
      const bool nearer = !best || node.z < bestZ || (node.z == bestZ && order >= bestOrder);
      if (!nearer) continue;
      best = {node.object, box, worldPoint};
      bestZ = node.z;
      bestOrder = order;
    }
  }
  return best;
}

}  // namespace lumora::engine
