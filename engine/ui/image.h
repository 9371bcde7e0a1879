#pragma once

#include <cstdint>

#include "engine/assets/sprite.h"
#include "engine/ui/graphic.h"

namespace lumora::engine {

// A UI picture: a sprite stretched over the element's rectangle (a plain colour when there is
// no sprite), or a filled bar that shows the fillAmount part of it.
class Image : public Graphic {
 public:
  // How the sprite covers the rectangle: all of it, or the fillAmount part.
  enum Type : int32_t { kSimple = 0, kFilled = 1, kSliced = 2 };
  // Which way a filled image grows.
  enum FillMethod : int32_t { kHorizontal = 0, kVertical = 1 };
  // Where a filled image grows from.
  enum FillOrigin : int32_t { kLeftOrBottom = 0, kRightOrTop = 1 };

  SpritePtr sprite;                    // nullptr: a plain colour
  int32_t type = kSimple;              // Type
  int32_t fillMethod = kHorizontal;    // FillMethod, when filled
  int32_t fillOrigin = kLeftOrBottom;  // FillOrigin, when filled
  float fillAmount = 1;                // 0..1; values outside are clamped
  bool preserveAspect = false;         // fit the sprite inside the rectangle, keeping its shape
  // Cover the whole rectangle with the sprite, keeping its shape: what reaches past the
  // rectangle is cut (full-screen backgrounds on a screen of another shape). Simple images.
  bool coverAspect = false;
  // Sliced: the sprite's corners (sliceBorder of its side) keep cornerSize canvas units
  // whatever the rectangle's shape; edges and middle stretch. Rounded panels use it.
  float sliceBorder = 0.25f;
  float cornerSize = 48;

  // sprite, color, raycastTarget, greyed, type, fillMethod, fillOrigin, fillAmount,
  // preserveAspect, sliceBorder, cornerSize, coverAspect
  void Describe(Fields& f) override;
  void Render(const UiNode& node, DrawList& list) override;

  // Sets the fill, clamped to 0..1.
  void SetFillAmount(float amount);
};

}  // namespace lumora::engine
