#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json_fwd.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace lumora::engine {

class Component;
class Engine;
class GameObject;
class Scene;
class SceneFileLoader;

// What objects, components and scenes need of the engine that runs them: its routine and
// tween steps, component types by name, scene data, and the canvases UI elements are drawn
// on. The engine implements it; nothing in engine/core knows more of the engine than this.
class FrameLoop {
 public:
  // The engine itself, as components hand it to the code that uses them.
  virtual Engine& engine() = 0;

  // Runs a component's routine at once up to its first wait; the frame resumes it later.
  virtual void StartRoutine(Component& owner, Routine routine) = 0;
  // Ends every routine the component owns.
  virtual void StopRoutines(const Component& owner) = 0;
  // Kills the tweens that move the object, without completing them.
  virtual void KillTweensOf(GameObject& object) = 0;
  // A new component of the same registered type as c; nullptr when its type is unregistered.
  virtual std::unique_ptr<Component> CreateLike(const Component& c) = 0;

  // Builds the named scene into an empty scene that is not yet live: from the document given
  // in place of its file, else from the file. The reason when it cannot, else nothing.
  virtual std::optional<std::string> BuildScene(Scene& scene, const std::string& name) = 0;
  // Whether a scene of that name can be built: given by code or present as a file.
  virtual bool SceneExists(std::string_view name) const = 0;
  // A scene document used in place of the file of that name.
  virtual void ProvideScene(const std::string& name, Json document) = 0;
  // The reader of scene and prefab files.
  virtual SceneFileLoader& sceneLoader() = 0;

  // The point of the element's own space (origin at its pivot) under a screen point, through
  // the canvas it is drawn on; false when it is not under a canvas or is drawn flat.
  virtual bool ScreenPointToLocal(GameObject& element, Vec2 screen, Vec2& local) = 0;

 protected:
  ~FrameLoop() = default;
};

}  // namespace lumora::engine
