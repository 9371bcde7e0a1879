#include "engine/world2d/world_pointer.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/main/engine.h"
#include "engine/world2d/physics_2d.h"

namespace lumora::engine {

WorldPointer::WorldPointer(Engine& engine) : engine_(engine) {
  pump_ = engine_.AddPump([this] { Update(); });
  Update();  // made in the middle of a frame: that frame counts too
}

WorldPointer::~WorldPointer() { engine_.RemovePump(pump_); }

GameObject* WorldPointer::OverIn(const Scene& scene) const {
  return over_ && &over_->scene() == &scene ? over_ : nullptr;
}

void WorldPointer::Update() {
  const Input& input = engine_.input();
  // The drag of a release ends with the frame that reported it.
  if (released_) drag_ = nullptr;
  pressed_ = input.pointerWentDown();
  held_ = input.pointerHeld();
  released_ = input.pointerWentUp();
  screen_ = input.pointerPosition();
  world_ = Physics2D::ScreenToWorld(engine_, screen_);
  nodes_.clear();
  WorldWalker::Collect(engine_, nodes_);
  over_ = world_ ? Physics2D::OverlapPoint(nodes_, world_->xy()).gameObject : nullptr;
  if (pressed_) drag_ = over_;
  if (!held_ && !released_) drag_ = nullptr;
  // A held object that left the world ends its drag; it is only ever compared by address
  // after this check, never read, so a freed object is never touched.
  if (drag_ && drag_ != over_) {
    bool inWorld = false;
    for (const WorldNode& node : nodes_) inWorld = inWorld || node.object == drag_;
    if (!inWorld) drag_ = nullptr;
  }
}

}  // namespace lumora::engine
