#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/backend/backend.h"
#include "engine/core/frame_loop.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/main/component_registry.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/tween/tween_manager.h"

namespace lumora::engine {

class SceneFileLoader;
class SceneManager;

struct EngineOptions {
  std::filesystem::path contentDir;  // generated scene data: scenes/ and prefabs/
  std::filesystem::path assetsDir;   // baked assets: catalog.json and the files it lists
  std::filesystem::path dataDir;     // the persistent data folder (stored file, key store)
  std::filesystem::path configDir;   // the user's settings folder (settings.json)
  bool headless = false;             // no window, no sound device: services record instead
};

// The engine: the frame loop and the services every component reaches through its object.
//
// One frame, in this order: backend events and input; pumps (network, mirroring channel,
// asset loads); scenes whose load was asked for go live; Start of new components, then
// Update of active components (scene order, depth first); routines that are due; tweens;
// deferred destruction and unloads; drawing.
class Engine : public FrameLoop {
 public:
  Engine(std::unique_ptr<Backend> backend, EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  Engine(Engine&&) = delete;
  Engine& operator=(Engine&&) = delete;

  const Time& time() const { return time_; }
  Input& input() { return input_; }
  SceneManager& scenes() { return *scenes_; }
  RoutineScheduler& routines() { return routines_; }
  TweenManager& tweens() { return tweens_; }
  ComponentRegistry& registry() { return registry_; }
  Backend& backend() { return *backend_; }
  const EngineOptions& options() const { return options_; }
  ScreenSize screenSize() const { return screen_; }

  // An engine service (asset catalogue, audio, network, ...), made on first use from this
  // engine and kept until the engine ends. T is constructible from Engine&.
  template <class T>
  T& service() {
    const std::type_index key(typeid(T));
    for (auto& [type, ptr] : services_) {
      if (type == key) return *static_cast<T*>(ptr.get());
    }
    auto made = std::make_shared<T>(*this);
    T& ref = *made;
    services_.emplace_back(key, std::move(made));
    return ref;
  }
  // The service if it was made already, else nullptr.
  template <class T>
  T* findService() {
    const std::type_index key(typeid(T));
    for (auto& [type, ptr] : services_) {
      if (type == key) return static_cast<T*>(ptr.get());
    }
    return nullptr;
  }

  // A per-frame poll run after input, in the order added; returns an id for RemovePump.
  int AddPump(std::function<void()> pump);
  void RemovePump(int id);

  // Runs one frame.
  void Frame();
  // Runs frames until Quit, the backend asks to stop, or maxSeconds of frame time passed.
  void Run(std::optional<double> maxSeconds = std::nullopt);
  void Quit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

  // The display keeps awake while the app runs (platform services act on it).
  bool keepAwake = false;

 private:
  void RunPumps();

  // What the objects of the loaded scenes ask of the engine.
  Engine& engine() override { return *this; }
  void StartRoutine(Component& owner, Routine routine) override;
  void StopRoutines(const Component& owner) override;
  void KillTweensOf(GameObject& object) override;
  std::unique_ptr<Component> CreateLike(const Component& c) override;
  std::optional<std::string> BuildScene(Scene& scene, const std::string& name) override;
  bool SceneExists(std::string_view name) const override;
  void ProvideScene(const std::string& name, Json document) override;
  SceneFileLoader& sceneLoader() override { return *sceneLoader_; }
  bool ScreenPointToLocal(GameObject& element, Vec2 screen, Vec2& local) override;

  std::unique_ptr<Backend> backend_;
  EngineOptions options_;
  ScreenSize screen_;
  Time time_;
  Input input_;
  ComponentRegistry registry_;
  RoutineScheduler routines_{time_};
  TweenManager tweens_{time_};
  std::unique_ptr<SceneFileLoader> sceneLoader_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<std::pair<int, std::function<void()>>> pumps_;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
  int nextPumpId_ = 1;
  bool quit_ = false;
};

// Registers the engine's own component types.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace lumora::engine
