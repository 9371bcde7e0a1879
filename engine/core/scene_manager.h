#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/async_op.h"
#include "engine/core/frame_loop.h"
#include "engine/core/json_fwd.h"
#include "engine/core/scene.h"

namespace lumora::engine {

// The loaded scenes, in load order. Scenes are read from <content>/scenes/<Name>.json when
// their load is asked for and go live on the next frame; unloads happen at the end of the
// frame in which they are asked for.
class SceneManager {
 public:
  explicit SceneManager(FrameLoop& loop) : loop_(loop) {}
  ~SceneManager();

  // Loads a scene over the others. Loading a scene that is loaded or loading already does
  // nothing and returns the earlier operation's state.
  std::shared_ptr<AsyncOp> LoadAdditive(const std::string& name);
  // Unloads a scene at the end of this frame; a scene that is not loaded: nothing.
  void Unload(std::string_view name);
  // An empty live scene built by code (the app's tests build their fixtures this way).
  Scene& CreateScene(const std::string& name);

  Scene* Get(std::string_view name) const;
  // Live and not asked to unload.
  bool IsLoaded(std::string_view name) const;
  bool IsLoading(std::string_view name) const;
  // Whether a scene of that name can be asked for: given by code or present as a file.
  bool Exists(std::string_view name) const;
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }

  template <class T>
  T* FindFirst(bool includeInactive = false) const {
    for (const auto& s : scenes_) {
      if (!s->live()) continue;
      if (T* t = s->FindFirst<T>(includeInactive)) return t;
    }
    return nullptr;
  }

  SceneFileLoader& loader() { return loop_.sceneLoader(); }
  // A scene document given by code, used in place of the file of that name (tests stand in
  // for scenes this way).
  void ProvideScene(const std::string& name, Json document);

  // Frame steps, called by the engine.
  void CompleteLoads();
  void UpdateScenes();
  void EndOfFrame();
  void UnloadAll();

 private:
  struct Pending {
    std::string name;
    std::shared_ptr<AsyncOp> op;
  };

  FrameLoop& loop_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::vector<Pending> loads_;
  std::vector<std::string> unloads_;
};

}  // namespace lumora::engine
