#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace lumora::engine {

// A box that the pointer can hit (Physics2D), centred on its object plus offset, size world
// units before the object's scale: it grows and shrinks with the object's scale and turns with
// its rotation about z (turns about x and y do not narrow it). A disabled collider is not hit.
class BoxCollider2D : public Component {
 public:
  Vec2 size{1, 1};  // world units before the object's scale
  Vec2 offset;      // of the centre from the object, before its scale

  // size, offset
  void Describe(Fields& f) override;

  // Whether a world point (x, y) lies in the box.
  bool OverlapPoint(Vec2 world) const;
};

}  // namespace lumora::engine
