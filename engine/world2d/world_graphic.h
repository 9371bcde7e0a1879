#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/render/affine.h"
#include "engine/render/draw_list.h"

namespace lumora::engine {

// A world object that draws (SpriteRenderer, LineRenderer, Confetti). World graphics draw
// under the UI, far to near: larger z first (smaller z is nearer the camera and drawn later),
// then by sortingOrder, then in scene load and hierarchy order.
class WorldGraphic : public Component {
 public:
  int32_t sortingOrder = 0;  // among equal z, higher draws later

  // How the frame builder sees this object's place.
  struct View {
    Affine2 worldToScreen;  // the camera's map
    Affine2 objectToWorld;  // the object's local space (x, y) to world space
    float pixelsPerUnit;    // screen pixels per world unit
  };
  // Adds this object's quads to a frame.
  virtual void Render(const View& view, DrawList& list) = 0;
};

}  // namespace lumora::engine
