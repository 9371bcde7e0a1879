/*
 * Draws a line as one rotated rectangle. Both ends are mapped to screen pixels first, then the
 * quad's centre, length and angle are taken from the mapped points.
 */
#include "engine/world2d/line_renderer.h"

#include <cmath>

namespace lumora::engine {

void LineRenderer::Describe(Fields& f) {
  f.Field("positions", positions)
      .Field("width", width)
      .Field("materialColor", materialColor)
      .Field("useWorldSpace", useWorldSpace)
      .Field("sortingOrder", sortingOrder);
}

void LineRenderer::SetPosition(int index, Vec3 position) {
  // The list is an open field that may hold fewer than two points, so it grows before an end is
  // written.
  if (positions.size() < 2) positions.resize(2);
  if (index == 0 || index == 1) positions[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  if ((index == 0 || index == 1) && static_cast<std::size_t>(index) < positions.size()) {
    return positions[static_cast<std::size_t>(index)];
  }
  return {};
}

void LineRenderer::Render(const View& view, DrawList& list) {
  if (positions.size() < 2 || materialColor.a <= 0 || width <= 0) return;
  const Affine2 map = useWorldSpace ? view.worldToScreen : view.worldToScreen * view.objectToWorld;
  const Vec2 a = map.Apply(positions[0].xy());
  const Vec2 b = map.Apply(positions[1].xy());
  const float length = std::hypot(b.x - a.x, b.y - a.y);
  // Ends that meet on screen give no direction to draw along.
  if (length <= 0) return;
  DrawItem item;
  item.color = materialColor;
  item.quad.center = (a + b) * 0.5f;
  // The length is already in pixels, while the width still needs converting; the object's scale
  // does not thicken the line.
  item.quad.size = {length, width * view.pixelsPerUnit};
  // Converted to degrees: ends 30 across and 40 down apart give length 50 and about 53 degrees.
  item.quad.angle = std::atan2(b.y - a.y, b.x - a.x) / kDegToRad;
  list.items.push_back(std::move(item));
}

}  // namespace lumora::engine
