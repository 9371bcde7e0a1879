#pragma once

#include <vector>

#include "engine/assets/sprite.h"

namespace lumora::engine {
class Image;
}  // namespace lumora::engine

namespace lumora {

// The frame animation an overlay panel plays from one of the controller's preloaded frame
// lists: a frame every frameRate seconds, at most one a frame, no catching up, wrapping round
// while loop is set.
class PanelAnimator {
 public:
  int currentFrame = 0;     // index of the frame shown
  float timer = 0;          // seconds towards the next frame
  float frameRate = 0.04f;  // seconds a frame
  bool loop = true;         // wrap round; otherwise stop at the wrap
  bool isPlaying = false;   // the animation runs

  // One frame of the panel's step. canStart is the panel's start condition, tested anew each
  // frame (so a StopPlaying lasts one frame while it holds). Returns whether the animation
  // runs; until it does, the panel skips the rest of its step, the back key included. An
  // empty list advances nothing and shows no frame.
  bool Step(bool canStart, const std::vector<engine::SpritePtr>& frames, engine::Image* image,
            float deltaTime);
};

}  // namespace lumora
