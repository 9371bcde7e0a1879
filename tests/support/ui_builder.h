#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace lumora::testing {

// Small UI trees built by code for tests: a canvas (with the scene's event system), elements
// placed in canvas units (origin at the centre, y up) and buttons that count their clicks.
class UiBuilder {
 public:
  explicit UiBuilder(engine::Scene& scene) : scene_(scene) {}

  // A canvas root; the first one made also gets the scene an EventSystem.
  engine::GameObject& Canvas(const std::string& name, int sortingOrder = 0);
  // An element centred at pos with a size, under a parent.
  engine::GameObject& Element(const std::string& name, engine::GameObject& parent, engine::Vec2 pos,
                              engine::Vec2 size);
  // An element with an image (a raycast target unless said otherwise).
  engine::Image& ImageAt(const std::string& name, engine::GameObject& parent, engine::Vec2 pos,
                         engine::Vec2 size, bool raycastTarget = true);
  // A button with an image; clicks add one to *count.
  engine::Button& ButtonAt(const std::string& name, engine::GameObject& parent, engine::Vec2 pos,
                           engine::Vec2 size, int* count);

 private:
  engine::Scene& scene_;
  bool haveEventSystem_ = false;
};

// The screen point of a canvas point on a 1920x1080 screen.
inline engine::Vec2 ScreenOfCanvas(engine::Vec2 canvas) { return {960 + canvas.x, 540 - canvas.y}; }

}  // namespace lumora::testing
