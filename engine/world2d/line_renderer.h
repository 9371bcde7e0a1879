#pragma once

#include <vector>

#include "engine/world2d/world_graphic.h"

namespace lumora::engine {

// A straight line between two points, width world units wide, in materialColor. The points are
// world positions (or, with useWorldSpace off, positions in the object's local space).
class LineRenderer : public WorldGraphic {
 public:
  std::vector<Vec3> positions{Vec3{}, Vec3{}};  // the two ends
  float width = 0.1f;                           // world units
  Color materialColor;                          // the line's colour
  bool useWorldSpace = true;                    // off: ends in the object's space

  // positions, width, materialColor, useWorldSpace, sortingOrder
  void Describe(Fields& f) override;
  void Render(const View& view, DrawList& list) override;

  // Point i (0 or 1); other indices are ignored / read as the origin.
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;
};

}  // namespace lumora::engine
