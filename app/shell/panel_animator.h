#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/fields.h"

namespace lumora {

// The frame animation an overlay panel plays from one of GameManager's preloaded lists: one
// frame every frameRate seconds (at most one a display frame, the rest of a long frame kept),
// wrapping while loop is on and stopping after one pass when it is off.
class PanelAnimator {
 public:
  engine::GameObject* animImage = nullptr;  // the UI image the frames show on
  float frameRate = 0.04f;
  bool loop = true;
  bool isPlaying = false;
  float timer = 0;
  int currentFrame = 0;

  // animImage, frameRate, loop: the scene-visible fields.
  void Describe(engine::Fields& f);

  // One frame step over a list: it starts once the list holds frames. When nothing plays,
  // false: the panel's step (its back key included) is skipped this frame.
  bool Step(const std::vector<engine::SpritePtr>& frames, float deltaTime) {
    return Step(!frames.empty(), frames, deltaTime);
  }
  // The same with the panel's own start condition, tested anew each frame.
  bool Step(bool canStart, const std::vector<engine::SpritePtr>& frames, float deltaTime);
  // Shows frame currentFrame of the list on animImage.
  void ShowAnimation(const std::vector<engine::SpritePtr>& frames);
  void StopPlaying() { isPlaying = false; }
};

}  // namespace lumora
