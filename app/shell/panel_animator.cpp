/*
 * Advances a panel's frame index by the time passed and puts the matching sprite on its image.
 */
#include "app/shell/panel_animator.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace lumora {

void PanelAnimator::Describe(engine::Fields& f) {
  f.Field("animImage", animImage).Field("frameRate", frameRate).Field("loop", loop);
}

bool PanelAnimator::Step(bool canStart, const std::vector<engine::SpritePtr>& frames,
                         float deltaTime) {
  if (canStart) isPlaying = true;
  if (!isPlaying) return false;
  timer += deltaTime;
  if (timer < frameRate || frames.empty()) return true;
  // Only one frameRate comes off: at 0.04 s, a step of 0.1 s moves one frame and leaves 0.06 s.
  timer -= frameRate;
  currentFrame = (currentFrame + 1) % static_cast<int>(frames.size());
  // With loop off, the wrap to 0 ends the pass without being shown, so the last frame stays on the
  // image.
  if (loop || currentFrame != 0) {
    ShowAnimation(frames);
  } else {
    isPlaying = false;
  }
  return true;
}

void PanelAnimator::ShowAnimation(const std::vector<engine::SpritePtr>& frames) {
  if (!animImage || currentFrame < 0 || currentFrame >= static_cast<int>(frames.size())) return;
  auto* image = animImage->Get<engine::Image>();
  if (!image) return;
  if (!image->enabled()) image->SetEnabled(true);
  image->sprite = frames[static_cast<std::size_t>(currentFrame)];
}

}  // namespace lumora
