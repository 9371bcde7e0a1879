#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/rect_transform.h"
#include "engine/core/transform.h"

namespace lumora::engine {

class Scene;
class Engine;

// A named object of a scene: its own active flag, ordered children, a transform and
// components. Objects are created through their scene and owned by their parent (or the
// scene, for roots); destruction is deferred to the end of the frame.
class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Switches the object on or off; components see OnEnable / OnDisable as the object's
  // active-in-hierarchy state changes, and routines of components that go off end.
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  RectTransform* rectTransform() const { return rect_.get(); }
  RectTransform& AddRectTransform();

  GameObject* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject* Child(std::size_t i) const {
    return i < children_.size() ? children_[i].get() : nullptr;
  }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // The first direct child with this exact name.
  GameObject* FindChild(std::string_view name) const;
  // A descendant by a path of names separated by '/'; "" or "." is this object.
  GameObject* Find(std::string_view path) const;
  // Path from the scene's roots, as scene files write references.
  std::string Path() const;
  std::size_t SiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  // Moves the object under another parent (nullptr: a root of its scene), keeping its
  // local values.
  void SetParent(GameObject* newParent);

  template <class T>
  T* Get() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  T* GetInChildren(bool includeInactive = false) const;
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& AddComponent(std::unique_ptr<Component> c);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  Scene& scene() const { return *scene_; }
  Engine& engine() const;
  bool destroyed() const { return destroyed_; }

 private:
  friend class Scene;
  friend class Component;

  // Runs the life-cycle hooks of components that come on or go off.
  void RefreshActive(bool parentActive);
  void Awaken();
  void Enable();
  void Disable();
  void DestroyComponents();
  void MarkDestroyed();

  Scene* scene_;
  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  GameObject* parent_ = nullptr;
  Transform transform_;
  std::unique_ptr<RectTransform> rect_;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::GetInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = Get<T>()) return t;
  for (const auto& child : children_) {
    if (T* t = child->GetInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
T* FindComponentOn(GameObject& go) {
  return go.Get<T>();
}

template <class T>
T* Component::Get() const {
  return gameObject_->Get<T>();
}

}  // namespace lumora::engine
