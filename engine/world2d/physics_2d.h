#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace lumora::engine {

class Engine;
class GameObject;
class BoxCollider2D;
struct WorldNode;

// What a pick found.
struct RaycastHit2D {
  GameObject* gameObject = nullptr;
  BoxCollider2D* collider = nullptr;
  Vec2 point;  // the world point picked
  explicit operator bool() const { return collider != nullptr; }
};

// Picking in the 2D world, through the active camera. The hit is the nearest enabled collider
// of an active object under the point: the smallest z first, then the one drawn latest (the
// higher sortingOrder of a graphic on its object, then the later in scene load and hierarchy
// order). Disabled colliders and inactive objects let the ray through. UI does not block it.
class Physics2D {
 public:
  // The collider under a screen point; empty without an active camera.
  static RaycastHit2D Raycast(Engine& engine, Vec2 screenPoint);
  // The collider at a world point (x, y).
  static RaycastHit2D OverlapPoint(Engine& engine, Vec2 worldPoint);
  // The same among objects a walk of the world has collected already.
  static RaycastHit2D OverlapPoint(const std::vector<WorldNode>& nodes, Vec2 worldPoint);
  // The world point (z = 0) under a screen point; nothing without an active camera.
  static std::optional<Vec3> ScreenToWorld(Engine& engine, Vec2 screenPoint);
  // The screen point of a world position; nothing without an active camera.
  static std::optional<Vec2> WorldToScreen(Engine& engine, Vec3 worldPoint);
};

}  // namespace lumora::engine
