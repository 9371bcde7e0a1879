/*
 * Fades a UI image by tweening its colour to one of two alphas that scene data may override.
 */
#include "app/motion/fading_image.h"

#include "engine/core/game_object.h"
#include "engine/main/engine.h"
#include "engine/ui/image.h"

namespace lumora {

void FadingImage::Describe(engine::Fields& f) {
  f.Field("fadeInValue", fadeInValue).Field("fadeOutValue", fadeOutValue);
}

void FadingImage::FadeIn(float duration) { FadeTo(fadeInValue, duration); }

void FadingImage::FadeOut(float duration) { FadeTo(fadeOutValue, duration); }

void FadingImage::FadeTo(float alpha, float duration) {
  // Killed before the image is looked up, so a call that finds none still ends the earlier fade.
  fadeTween.Kill();
  auto* image = Get<engine::Image>();
  if (!image) return;
  fadeTween = engine().tweens().Fade(gameObject(), image->color, alpha, duration);
}

}  // namespace lumora
