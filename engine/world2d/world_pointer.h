#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/world2d/world_walker.h"

namespace lumora::engine {

class Engine;
class GameObject;
class Scene;

// The primary pointer as the 2D world sees it: picked once a frame, right after input, through
// the active camera, so every activity of the frame judges the same hit. It keeps the frame
// semantics of Input: a press and a release never share a frame, the press frame counts as
// held, and a release carries the position where the pointer went up.
//
// A drag is the stretch from a press to its release. The object pressed on is held for that
// stretch and is reported once more, with the object under the release, in the frame of the
// release; it is cleared on every release, so a release with nothing held is never taken for a
// drop. Classes that read the pointer their own way can still read Input.
class WorldPointer {
 public:
  explicit WorldPointer(Engine& engine);
  ~WorldPointer();
  WorldPointer(const WorldPointer&) = delete;
  WorldPointer& operator=(const WorldPointer&) = delete;

  // The phases of this frame.
  bool pressed() const { return pressed_; }
  bool held() const { return held_; }
  bool released() const { return released_; }
  // The pointer in screen pixels, and on the world plane (z = 0); nothing without a camera.
  Vec2 screenPosition() const { return screen_; }
  std::optional<Vec3> worldPosition() const { return world_; }

  // The object under the pointer this frame (an enabled collider of an active object), or
  // nullptr. On a release frame it is the object under the release.
  GameObject* over() const { return over_; }
  // The same, only when it belongs to the scene (an activity ignores the shell's objects).
  GameObject* OverIn(const Scene& scene) const;
  // The object of a press in this frame, or nullptr.
  GameObject* PressedOn() const { return pressed_ ? over_ : nullptr; }
  GameObject* PressedIn(const Scene& scene) const { return pressed_ ? OverIn(scene) : nullptr; }

  // The object the current drag began on: from its press through the frame of its release;
  // nullptr when the press was over nothing, after every release, and once the object has left
  // the world (made inactive, destroyed, or its scene unloaded).
  GameObject* dragObject() const { return drag_; }
  bool dragBegan() const { return pressed_ && drag_; }
  bool dragging() const { return held_ && drag_; }
  bool dragEnded() const { return released_ && drag_; }
  // The object under the release that ends this frame's drag, or nullptr.
  GameObject* dropTarget() const { return released_ ? over_ : nullptr; }

  // Picks again for this frame (the engine calls it after input; tests may call it).
  void Update();

 private:
  Engine& engine_;
  int pump_ = 0;
  bool pressed_ = false;
  bool held_ = false;
  bool released_ = false;
  Vec2 screen_;
  std::optional<Vec3> world_;
  GameObject* over_ = nullptr;
  GameObject* drag_ = nullptr;
  std::vector<WorldNode> nodes_;  // kept to spare an allocation a frame
};

}  // namespace lumora::engine
