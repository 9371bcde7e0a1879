#pragma once

// What the line-scene benchmarks share: frames until a scene waits for answers, and a line
// drawn by the pointer over 12 held frames, each frame built for drawing.
#include <functional>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/main/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_builder.h"
#include "engine/world2d/physics_2d.h"

namespace lumora::bench {

struct LineFrames {
  engine::Engine& engine;
  engine::FrameBuilder builder{engine};
  engine::DrawList list;
  int frames = 0;

  void Frame() {
    engine.Frame();
    builder.Build(list);
    ++frames;
  }
  // Frames until waiting() holds; false after a minute of app time.
  bool UntilWaiting(const std::function<bool()>& waiting) {
    for (int i = 0; i < 3600; ++i) {
      if (waiting()) return true;
      Frame();
    }
    return false;
  }
  engine::Vec2 Screen(engine::GameObject* go) {
    return *engine::Physics2D::WorldToScreen(engine, go->transform().position());
  }
  // Press on one object, 12 held frames on the way, release on the other.
  void DrawLine(engine::GameObject* fromObject, engine::GameObject* toObject) {
    const engine::Vec2 from = Screen(fromObject);
    const engine::Vec2 to = Screen(toObject);
    auto& input = engine.input();
    input.QueuePointerDown(from);
    Frame();
    for (int i = 1; i <= 12; ++i) {
      input.QueuePointerMove(from + (to - from) * (static_cast<float>(i) / 12));
      Frame();
    }
    input.QueuePointerUp(to);
    Frame();
  }
};

}  // namespace lumora::bench
