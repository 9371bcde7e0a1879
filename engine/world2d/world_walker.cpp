#include "engine/world2d/world_walker.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/ui/canvas.h"

namespace lumora::engine {

namespace {

void Walk(GameObject& go, const Affine2& parentMap, float parentZ, const Quat& parentRotation,
          Vec3 parentScale, std::vector<WorldNode>& out) {
  if (!go.activeSelf() || go.destroyed()) return;
  if (go.Get<Canvas>()) return;  // a UI tree: drawn by the canvas pass
  const Transform& t = go.transform();
  const Vec3 p = t.localPosition();
  // World z of the local origin: the parent's rotation and scale carry the local offset.
  const Vec3 offset = parentRotation.Rotate(p * parentScale);
  const Affine2 map = parentMap * Affine2::FromLocal(p.xy(), t.localRotation(), t.localScale());
  const float z = parentZ + offset.z;
  out.push_back({&go, map, z, out.size()});
  const Quat rotation = parentRotation * t.localRotation();
  const Vec3 scale = parentScale * t.localScale();
  for (const auto& child : go.children()) Walk(*child, map, z, rotation, scale, out);
}

}  // namespace

void WorldWalker::Collect(Engine& engine, std::vector<WorldNode>& out) {
  out.clear();
  for (const auto& scene : engine.scenes().scenes()) {
    if (!scene->live()) continue;
    for (const auto& root : scene->roots()) Walk(*root, Affine2{}, 0, Quat{}, {1, 1, 1}, out);
  }
}

}  // namespace lumora::engine
