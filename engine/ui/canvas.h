#pragma once

#include <cstdint>

#include "engine/backend/backend.h"
#include "engine/core/component.h"
#include "engine/render/affine.h"

namespace lumora::engine {

// The root of a UI tree, drawn over the world. Its object's RectTransform is made a root the
// size of the canvas: the 1920x1080 reference resolution scaled by
// min(width / 1920, height / 1080) to fit the screen, and widened (or heightened) to fill it,
// so anchors at the edges follow the screen's edges. Canvas space has its origin at the
// screen centre, y up, in reference pixels. Canvases draw in sortingOrder, then in scene
// load order, then in hierarchy order; a Canvas inside another canvas's tree is drawn as part
// of that tree.
class Canvas : public Component {
 public:
  // The reference resolution that layouts are made for.
  static constexpr float kReferenceWidth = 1920;
  static constexpr float kReferenceHeight = 1080;

  int32_t sortingOrder = 0;  // higher draws later (on top)

  void Describe(Fields& f) override;

  // Screen pixels per canvas unit, and the canvas size in canvas units, for a screen.
  static float ScaleFor(ScreenSize screen);
  static Vec2 SizeFor(ScreenSize screen);
  // Canvas space to screen pixels (y down).
  static Affine2 CanvasToScreen(ScreenSize screen);

  // The same for this engine's screen, and points carried between the two spaces.
  float scale() const;
  Vec2 size() const;
  Vec2 ScreenToCanvas(Vec2 screen) const;
  Vec2 CanvasToScreenPoint(Vec2 canvas) const;

 protected:
  void Awake() override;
};

}  // namespace lumora::engine
