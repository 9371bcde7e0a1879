#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace lumora {

// Fades the alpha of the object's UI image to fadeInValue or fadeOutValue. A new fade replaces
// the running one from the alpha reached.
class FadingImage : public engine::Component {
 public:
  void FadeIn(float duration);
  void FadeOut(float duration);

  void Describe(engine::Fields& f) override;

 private:
  void FadeTo(float alpha, float duration);

  engine::TweenHandle fadeTween;
  float fadeInValue = 1;
  float fadeOutValue = 0;
};

}  // namespace lumora
