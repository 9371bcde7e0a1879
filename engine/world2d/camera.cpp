/*
 * Chooses the camera that the world is seen through and converts between world units and screen
 * pixels. Both point conversions go through one map built afresh from the screen size, the
 * camera's position and its orthographic size, so they stay each other's inverse.
 */
#include "engine/world2d/camera.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"

namespace lumora::engine {

namespace {

// Searches depth first, an object before its children; an inactive or destroyed object hides its
// whole subtree.
Camera* FindEnabled(GameObject& go) {
  if (!go.activeInHierarchy() || go.destroyed()) return nullptr;
  for (const auto& c : go.components()) {
    auto* cam = dynamic_cast<Camera*>(c.get());
    if (cam && cam->enabled()) return cam;
  }
  for (const auto& child : go.children()) {
    if (Camera* cam = FindEnabled(*child)) return cam;
  }
  return nullptr;
}

}  // namespace

void Camera::Describe(Fields& f) {
  f.Field("orthographicSize", orthographicSize).Field("backgroundColor", backgroundColor);
}

Camera* Camera::Active(Engine& engine) {
  const auto& scenes = engine.scenes().scenes();
  // Counts down from the last scene; testing before the decrement keeps the unsigned index from
  // wrapping.
  for (std::size_t i = scenes.size(); i-- > 0;) {
    if (!scenes[i]->live()) continue;
    for (const auto& root : scenes[i]->roots()) {
      if (Camera* cam = FindEnabled(*root)) return cam;
    }
  }
  return nullptr;
}

float Camera::pixelsPerUnit() const {
  const float size = orthographicSize > 0 ? orthographicSize : 1e-3f;
  // A screen 1000 pixels high with orthographicSize 5 gives 100 pixels a unit.
  return static_cast<float>(engine().screenSize().height) / (2 * size);
}

Affine2 Camera::WorldToScreen() const {
  const ScreenSize s = engine().screenSize();
  const float k = pixelsPerUnit();
  const Vec3 c = transform().position();
  // The y scale is negative because screen y grows downwards; the offsets put the camera's
  // position at the screen's centre.
  return {k,
          0,
          0,
          -k,
          static_cast<float>(s.width) * 0.5f - c.x * k,
          static_cast<float>(s.height) * 0.5f + c.y * k};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToScreen().Apply(world.xy()); }

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
  const Vec2 w = WorldToScreen().Inverse()->Apply(screen);
  return {w.x, w.y, 0};
}

}  // namespace lumora::engine
