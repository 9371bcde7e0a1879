/*
 * Derives the canvas scale, size and screen mapping from the screen size alone, so the static
 * functions work for any screen and the members just supply the engine's own. Awake makes the
 * object a layout root of that size.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/main/engine.h"

namespace lumora::engine {

void Canvas::Describe(Fields& f) { f.Field("sortingOrder", sortingOrder); }

float Canvas::ScaleFor(ScreenSize screen) {
  const float s = std::min(static_cast<float>(screen.width) / kReferenceWidth,
                           static_cast<float>(screen.height) / kReferenceHeight);
  // A screen with no area would give 0, and SizeFor divides by this.
  return s > 0 ? s : 1.0f;
}

Vec2 Canvas::SizeFor(ScreenSize screen) {
  const float s = ScaleFor(screen);
  // 2560x1080 has scale 1 and a 2560x1080 canvas; 1280x960 has scale 2/3 and a 1920x1440 canvas.
  return {static_cast<float>(screen.width) / s, static_cast<float>(screen.height) / s};
}

Affine2 Canvas::CanvasToScreen(ScreenSize screen) {
  const float s = ScaleFor(screen);
  return {s,
          0,
          0,
          -s,
          static_cast<float>(screen.width) * 0.5f,
          static_cast<float>(screen.height) * 0.5f};
}

float Canvas::scale() const { return ScaleFor(engine().screenSize()); }

Vec2 Canvas::size() const { return SizeFor(engine().screenSize()); }

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
  // The inverse exists because ScaleFor is above 0.
  return CanvasToScreen(engine().screenSize()).Inverse()->Apply(screen);
}

Vec2 Canvas::CanvasToScreenPoint(Vec2 canvas) const {
  return CanvasToScreen(engine().screenSize()).Apply(canvas);
}

void Canvas::Awake() {
  RectTransform& r = gameObject().rectTransform() ? *gameObject().rectTransform()
                                                  : gameObject().AddRectTransform();
  for (GameObject* p = gameObject().parent(); p && p->rectTransform(); p = p->parent()) {
    if (p->Get<Canvas>()) return;  // inside another canvas: laid out as a plain element
  }
  r.MakeRoot(size());
}

}  // namespace lumora::engine
