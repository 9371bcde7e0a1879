/*
 * Advances a frame index by elapsed time and puts the matching sprite on the panel's image.
 */
#include "app/core/panel_animator.h"

#include "engine/ui/image.h"

namespace lumora {

bool PanelAnimator::Step(bool canStart, const std::vector<engine::SpritePtr>& frames,
                         engine::Image* image, float deltaTime) {
  if (canStart) isPlaying = true;
  if (!isPlaying) return false;
  timer += deltaTime;
  if (timer < frameRate) return true;
  timer -= frameRate;
  if (frames.empty()) return true;
  const int next = (currentFrame + 1) % static_cast<int>(frames.size());
  // With three frames, index 2 gives next 0: without loop it stops there, currentFrame staying at
  // 2.
  if (next == 0 && !loop) {
    isPlaying = false;
    return true;
  }
  currentFrame = next;
  if (image) {
    image->SetEnabled(true);
    image->sprite = frames[static_cast<std::size_t>(currentFrame)];
  }
  return true;
}

}  // namespace lumora
