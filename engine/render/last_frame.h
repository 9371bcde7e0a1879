#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/rect_transform.h"
#include "engine/render/draw_list.h"

namespace lumora::engine {

// What the screen shows: the last frame's draw list and the versions its textures had then,
// so that the next frame need draw only where it differs, or not at all.
class LastFrame {
 public:
  // The part of the screen (0..width, 0..height) where list differs from the remembered
  // frame: nullopt when both draw the same picture, the whole screen when nothing is
  // remembered or the clear colour changed. Items are compared in order; where two differ
  // (or one list is longer), the pixels both can touch are part of it.
  std::optional<Rect> Damage(const DrawList& list, Vec2 screen) const;
  // Remembers list as what the screen shows (it keeps its textures alive until the next).
  void Remember(const DrawList& list);
  // The screen no longer shows the remembered frame (the window was uncovered or resized).
  void Forget();

 private:
  bool valid_ = false;
  DrawList list_;
  std::vector<uint64_t> versions_;
};

}  // namespace lumora::engine
