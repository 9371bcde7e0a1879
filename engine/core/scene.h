#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace lumora::engine {

class Engine;
class FrameLoop;

// One loaded scene: a named list of root objects. Objects of a scene that is still being
// built get no life-cycle calls until the scene goes live.
class Scene {
 public:
  Scene(FrameLoop& loop, std::string name);
  ~Scene();

  const std::string& name() const { return name_; }
  Engine& engine() const { return *engine_; }
  FrameLoop& frameLoop() const { return *loop_; }
  bool live() const { return live_; }

  // A new object, last child of the parent (or last root). On a live scene it wakes at once.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // A copy of an object and its subtree, as the last child of a parent; references within
  // the copied subtree point into the copy.
  GameObject& Instantiate(const GameObject& original, GameObject* parent);
  // Destroys the object at the end of the frame.
  void Destroy(GameObject& object);

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // An object by path of names from the roots ("Canvas/Home/Play").
  GameObject* Find(std::string_view path) const;

  template <class T>
  T* FindFirst(bool includeInactive = false) const {
    for (const auto& root : roots_) {
      if (root->destroyed()) continue;
      if (T* t = root->GetInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }

 private:
  friend class SceneManager;
  friend class GameObject;
  friend class Engine;

  void GoLive();
  void Teardown();
  void DestroyPending();
  void SwitchOff(GameObject& root);
  void UpdateObjects(bool startPass);

  FrameLoop* loop_;
  Engine* engine_;
  std::string name_;
  bool live_ = false;
  bool hasPendingDestroy_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace lumora::engine
