#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace lumora {

// Fades the object's sprite in (alpha 1) or out (alpha 0). A new fade replaces the running one
// from the alpha reached.
class FadingSprite : public engine::Component {
 public:
  void FadeIn(float duration);
  void FadeOut(float duration);

 private:
  void FadeTo(float alpha, float duration);

  engine::TweenHandle fadeTween;
};

}  // namespace lumora
