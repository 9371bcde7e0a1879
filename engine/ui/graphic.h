#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas_walker.h"

namespace lumora::engine {

class Texture;

// A UI element that draws: Image, RawImage, Text. Its colour multiplies what it draws; a
// greyed element draws in soft greys to mark it unavailable, yet still takes the pointer.
// A raycast target stops the pointer: the topmost one under the pointer gets the events.
class Graphic : public Component {
 public:
  Color color;                // multiplies what it draws; alpha fades it
  bool raycastTarget = true;  // stops the pointer (and takes its events)
  bool greyed = false;        // the unavailable look; still clickable

  // color, raycastTarget, greyed
  void Describe(Fields& f) override;

  // Adds this element's quads to a frame.
  virtual void Render(const UiNode& node, DrawList& list) = 0;

  // A factor on the colour that a Selectable sets to show its state (pressed, disabled).
  Color stateTint;

 protected:
  // The colour it draws with: color times the state tint.
  Color DrawColor() const;
  // Adds one quad: the local rectangle part of the element, showing [u0,u1]x[v0,v1] of a
  // texture (nullptr: plain colour).
  void AddQuad(const UiNode& node, DrawList& list, const Rect& part,
               std::shared_ptr<Texture> texture, Color color, float u0 = 0, float v0 = 0,
               float u1 = 1, float v1 = 1) const;
};

}  // namespace lumora::engine
