/*
 * Fades a sprite by tweening its colour to fixed alphas of 1 and 0.
 */
#include "app/motion/fading_sprite.h"

#include "engine/core/game_object.h"
#include "engine/main/engine.h"
#include "engine/world2d/sprite_renderer.h"

namespace lumora {

void FadingSprite::FadeIn(float duration) { FadeTo(1, duration); }

void FadingSprite::FadeOut(float duration) { FadeTo(0, duration); }

void FadingSprite::FadeTo(float alpha, float duration) {
  // Without this, an unfinished fade and the new one would both drive the same sprite.
  fadeTween.Kill();
  auto* sprite = Get<engine::SpriteRenderer>();
  if (!sprite) return;
  fadeTween = engine().tweens().Fade(gameObject(), sprite->color, alpha, duration);
}

}  // namespace lumora
