/*
 * Runs the tree of scene objects: activity, component hooks, lookup by path and moves between
 * parents. Activity flows downwards: SetActive and SetParent call RefreshActive, which recomputes
 * the cached activeInHierarchy_ and runs Awaken, Enable or Disable where it changed, before going
 * on to the children. Hooks run here only while the scene is live. Destruction takes two steps:
 * MarkDestroyed flags the subtree, and DestroyComponents ends it later.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"

namespace lumora::engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

Engine& GameObject::engine() const { return scene_->engine(); }

RectTransform& GameObject::AddRectTransform() {
  if (!rect_) {
    // The position set so far carries over: a local position of (3, 4, 5) gives an
    // anchoredPosition of (3, 4).
    const Vec3 keep = transform_.localPosition();
    rect_ = std::make_unique<RectTransform>(*this);
    rect_->anchoredPosition = keep.xy();
  }
  return *rect_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  // Children derive their state from this value, so if it hasn't changed the walk can stop. Under
  // an inactive parent SetActive(true) only stores the flag, and the object comes on when the
  // parent does.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (scene_->live()) {
    if (now) {
      Awaken();
      Enable();
    } else {
      Disable();
    }
  }
  // Indexed because a hook may add children and reallocate the vector. The member is passed, not
  // now, since a hook may have switched this object again.
  for (std::size_t i = 0; i < children_.size(); ++i) {
    children_[i]->RefreshActive(activeInHierarchy_);
  }
}

void GameObject::Awaken() {
  for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
    components_[i]->CallAwake();
  }
}

void GameObject::Enable() {
  for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
    components_[i]->CallEnable();
  }
}

void GameObject::Disable() {
  FrameLoop& loop = scene_->frameLoop();
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    c.CallDisable();
    // Comes after the disable call, so that routines started during it are stopped too.
    loop.StopRoutines(c);
  }
}

void GameObject::DestroyComponents() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    scene_->frameLoop().StopRoutines(c);
    // A component that never woke, as on an object that was never active, gets no OnDestroy.
    if (c.awoken_) c.OnDestroy();
  }
  scene_->frameLoop().KillTweensOf(*this);
  for (const auto& child : children_) child->DestroyComponents();
}

void GameObject::MarkDestroyed() {
  destroyed_ = true;
  for (const auto& child : children_) child->MarkDestroyed();
}

Component& GameObject::AddComponent(std::unique_ptr<Component> c) {
  c->gameObject_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  if (scene_->live() && activeInHierarchy_ && !destroyed_) {
    ref.CallAwake();
    // Awake may have switched the object off, so the flag is read again.
    if (activeInHierarchy_) ref.CallEnable();
  }
  return ref;
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (const auto& c : children_) {
    if (!c->destroyed_ && c->name_ == name) return c.get();
  }
  return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty() && at) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    // Empty and "." parts stay on the same object, so "a//./b" finds b under a. A missing part
    // makes at null, which ends the loop.
    if (!part.empty() && part != ".") at = at->FindChild(part);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<GameObject*>(at);
}

std::string GameObject::Path() const {
  std::string path = name_;
  for (const GameObject* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
  return path;
}

std::size_t GameObject::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return i;
  }
  return 0;
}

void GameObject::SetSiblingIndex(std::size_t index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  const std::size_t from = SiblingIndex();
  // The list holds this object, so size() - 1 can't wrap below zero.
  index = std::min(index, list.size() - 1);
  if (from == index) return;
  std::unique_ptr<GameObject> self = std::move(list[from]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
  // The index counts places after the removal: moving a to 1 in [a, b, c] leaves [b, c], then
  // gives [b, a, c].
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void GameObject::SetParent(GameObject* newParent) {
  if (newParent == parent_) return;
  for (GameObject* p = newParent; p; p = p->parent_) {
    if (p == this) return;  // never under itself
  }
  auto& from = parent_ ? parent_->children_ : scene_->roots_;
  const std::size_t index = SiblingIndex();
  // Holds ownership between the two lists, as erasing the slot would otherwise free the object.
  std::unique_ptr<GameObject> self = std::move(from[index]);
  from.erase(from.begin() + static_cast<std::ptrdiff_t>(index));
  parent_ = newParent;
  auto& to = newParent ? newParent->children_ : scene_->roots_;
  to.push_back(std::move(self));
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

}  // namespace lumora::engine
