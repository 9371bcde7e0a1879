#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/affine.h"

namespace lumora::engine {

// An orthographic camera looking down -z at the world's x-y plane, centred on its object's
// position. orthographicSize is half the visible height in world units. Each scene may have
// one; the active camera is the enabled camera on an active object of the topmost scene (the
// last loaded that has one). It clears the frame with its background colour, draws the world,
// and is the one that picking uses.
class Camera : public Component {
 public:
  float orthographicSize = 5;                               // half the visible height
  Color backgroundColor = Color::Rgb255(0xFF, 0xF6, 0xE5);  // clears the frame

  // orthographicSize, backgroundColor
  void Describe(Fields& f) override;

  // The active camera, or nullptr.
  static Camera* Active(Engine& engine);

  // Screen pixels per world unit.
  float pixelsPerUnit() const;
  // World (x, y) to screen pixels, and back (at z = 0).
  Affine2 WorldToScreen() const;
  Vec2 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec2 screen) const;
};

}  // namespace lumora::engine
