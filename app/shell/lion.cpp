/*
 * Moves an object with the pointer and settles it on release. Start records the position Drop
 * falls back to, and Update begins, follows and ends the drag. Once Drop sets the shared locked
 * flag, Update returns early in every instance.
 */
#include "app/shell/lion.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/test_hooks.h"
#include "engine/main/engine.h"
#include "engine/world2d/world_pointer.h"

namespace lumora {

bool Lion::locked = false;

void Lion::Describe(engine::Fields& f) { f.Field("lionPlace", lionPlace); }

void Lion::Awake() {
  static const bool registered = [] {
    // The static initialiser registers the reset once, however many objects wake.
    engine::TestHooks::RegisterReset([] { locked = false; });
    return true;
  }();
  (void)registered;
}

void Lion::Start() {
  const engine::Vec3 p = transform().position();
  initialPos = {p.x, p.y};
}

void Lion::Update() {
  if (locked) return;
  const engine::WorldPointer& pointer = engine().service<engine::WorldPointer>();
  const std::optional<engine::Vec3> world = pointer.worldPosition();
  if (!world) return;
  mousePos = {world->x, world->y};
  if (pointer.PressedOn() == &gameObject()) {
    const engine::Vec3 p = transform().position();
    // Keeping the offset prevents a jump: an object at x 2 grabbed at 2.3 stays 0.3 behind the
    // pointer.
    deltaX = mousePos.x - p.x;
    deltaY = mousePos.y - p.y;
    dragging_ = true;
  }
  if (dragging_ && pointer.held()) {
    transform().SetPosition({mousePos.x - deltaX, mousePos.y - deltaY, 0});
  }
  if (dragging_ && pointer.released()) {
    // Moves to the release point first, because Drop judges the object's current position.
    transform().SetPosition({mousePos.x - deltaX, mousePos.y - deltaY, 0});
    dragging_ = false;
    Drop();
  }
}

void Lion::Drop() {
  const engine::Vec3 p = transform().position();
  const engine::Vec3 place = lionPlace ? lionPlace->transform().position() : engine::Vec3{};
  const float reach = kSnapDistance + kSnapTolerance;
  if (std::fabs(p.x - place.x) <= reach && std::fabs(p.y - place.y) <= reach) {
    transform().SetPosition({place.x, place.y, 0});
    locked = true;
  } else {
    transform().SetPosition({initialPos.x, initialPos.y, 0});
  }
}

}  // namespace lumora
