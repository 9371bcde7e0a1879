/*
 * Gives drawing elements their shared fields and the step that turns a local rectangle into a draw
 * item.
 */
#include "engine/ui/graphic.h"

namespace lumora::engine {

void Graphic::Describe(Fields& f) {
  f.Field("color", color).Field("raycastTarget", raycastTarget).Field("greyed", greyed);
}

Color Graphic::DrawColor() const {
  return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b,
          color.a * stateTint.a};
}

void Graphic::AddQuad(const UiNode& node, DrawList& list, const Rect& part,
                      std::shared_ptr<Texture> texture, Color c, float u0, float v0, float u1,
                      float v1) const {
  // An invisible quad adds no item to the list, nor does one for which QuadOf gives nothing.
  if (c.a <= 0) return;
  const auto quad = QuadOf(node.toScreen, part);
  if (!quad) return;
  DrawItem item;
  item.texture = std::move(texture);
  item.u0 = u0;
  item.v0 = v0;
  item.u1 = u1;
  item.v1 = v1;
  item.quad = *quad;
  item.color = c;
  item.greyed = greyed;
  // An index into the walk's clip rectangles; -1 leaves the quad unclipped.
  item.clip = node.clip;
  list.items.push_back(std::move(item));
}

}  // namespace lumora::engine
