/*
 * Creates, copies, wakes, updates and destroys the objects of one scene. Hooks hold off until
 * GoLive; after that, components wake as they are added to an active object or as their object
 * comes on. Destroy only marks a subtree, which stays in memory until DestroyPending removes it.
 * The wake and update passes keep their own stack and read the lists by index, because hooks may
 * change the tree meanwhile. Instantiate works in phases: objects, then components, then fields.
 */
#include "engine/core/scene.h"

#include <unordered_map>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/scene_event.h"

namespace lumora::engine {

Scene::Scene(FrameLoop& loop, std::string name)
    : loop_(&loop), engine_(&loop.engine()), name_(std::move(name)) {}

Scene::~Scene() { Teardown(); }

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  auto go = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& ref = *go;
  if (parent) {
    ref.parent_ = parent;
    // Set directly, as an object without components has no hooks to run.
    ref.activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(go));
  } else {
    roots_.push_back(std::move(go));
  }
  return ref;
}

GameObject* Scene::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->destroyed() || root->name() != first) continue;
    if (slash == std::string_view::npos) return root.get();
    // Only the first live root of that name is searched; a miss below it doesn't go on to a
    // namesake.
    return root->Find(path.substr(slash + 1));
  }
  return nullptr;
}

void Scene::Destroy(GameObject& object) {
  if (object.destroyed_) return;
  object.MarkDestroyed();
  hasPendingDestroy_ = true;
}

namespace {

// Leads from each original to its copy, so that references inside the copied tree can be
// redirected.
struct CloneMaps {
  std::unordered_map<const GameObject*, GameObject*> objects;
  std::unordered_map<const Component*, Component*> components;
};

void CopyValue(ValueRef dst, ValueRef src, const CloneMaps& maps) {
  switch (src.kind) {
    case FieldKind::kBool:
      dst.As<bool>() = src.As<bool>();
      break;
    case FieldKind::kInt:
      dst.As<int32_t>() = src.As<int32_t>();
      break;
    case FieldKind::kInt64:
      dst.As<int64_t>() = src.As<int64_t>();
      break;
    case FieldKind::kFloat:
      dst.As<float>() = src.As<float>();
      break;
    case FieldKind::kDouble:
      dst.As<double>() = src.As<double>();
      break;
    case FieldKind::kChar:
      dst.As<char>() = src.As<char>();
      break;
    case FieldKind::kString:
      dst.As<std::string>() = src.As<std::string>();
      break;
    case FieldKind::kVec2:
      dst.As<Vec2>() = src.As<Vec2>();
      break;
    case FieldKind::kVec3:
      dst.As<Vec3>() = src.As<Vec3>();
      break;
    case FieldKind::kColor:
      dst.As<Color>() = src.As<Color>();
      break;
    case FieldKind::kSprite:
      dst.As<SpritePtr>() = src.As<SpritePtr>();
      break;
    case FieldKind::kClip:
      dst.As<AudioClipPtr>() = src.As<AudioClipPtr>();
      break;
    case FieldKind::kObject: {
      GameObject* o = src.As<GameObject*>();
      auto it = maps.objects.find(o);
      // A target outside the copied tree has no entry and stays shared with the original; null
      // stays null in the same way.
      dst.As<GameObject*>() = it == maps.objects.end() ? o : it->second;
      break;
    }
    case FieldKind::kComponent: {
      Component* c = src.ops->getComponent(src.ptr);
      auto it = maps.components.find(c);
      dst.ops->setComponent(dst.ptr, it == maps.components.end() ? c : it->second);
      break;
    }
    case FieldKind::kEvent: {
      SceneEvent& d = dst.As<SceneEvent>();
      // Without this, bindings the copy already holds would remain beside the copied ones.
      d.bindings().clear();
      for (const auto& b : src.As<SceneEvent>().bindings()) {
        auto it = maps.objects.find(b.target);
        // A button bound to a panel in the same copied tree calls the new panel, while one bound
        // to an object elsewhere keeps its target.
        d.AddBinding({it == maps.objects.end() ? b.target : it->second, b.operation, b.arg});
      }
      break;
    }
    case FieldKind::kList: {
      const std::size_t n = src.ops->size(src.ptr);
      // Sized before the loop, which asks for elements up to n - 1.
      dst.ops->resize(dst.ptr, n);
      for (std::size_t i = 0; i < n; ++i) {
        CopyValue(dst.ops->element(dst.ptr, i), src.ops->element(src.ptr, i), maps);
      }
      break;
    }
    case FieldKind::kRecord: {
      FieldList a, b;
      src.ops->describe(src.ptr, a);
      dst.ops->describe(dst.ptr, b);
      // Fields are paired by their place in the description, and surplus entries on either side
      // are left alone.
      for (std::size_t i = 0; i < a.entries.size() && i < b.entries.size(); ++i) {
        CopyValue(b.entries[i].ref, a.entries[i].ref, maps);
      }
      break;
    }
  }
}

// Copies one object's name and layout, without components or children, and records the pair in
// maps.
GameObject& CloneStructure(Scene& scene, const GameObject& src, GameObject* parent,
                           CloneMaps& maps) {
  GameObject& dst = scene.CreateObject(src.name(), parent);
  maps.objects[&src] = &dst;
  if (src.rectTransform()) {
    RectTransform& r = dst.AddRectTransform();
    const RectTransform& s = *src.rectTransform();
    r.anchorMin = s.anchorMin;
    r.anchorMax = s.anchorMax;
    r.pivot = s.pivot;
    // Replaces the position that AddRectTransform took from the new object's transform.
    r.anchoredPosition = s.anchoredPosition;
    r.sizeDelta = s.sizeDelta;
  } else {
    dst.transform().SetLocalPosition(src.transform().localPosition());
  }
  dst.transform().SetLocalEulerAngles(src.transform().localEulerAngles());
  dst.transform().SetLocalScale(src.transform().localScale());
  return dst;
}

}  // namespace

GameObject& Scene::Instantiate(const GameObject& original, GameObject* parent) {
  CloneMaps maps;
  std::vector<std::pair<const GameObject*, GameObject*>> order;

  // The copy is built switched off, so that no component wakes before its fields are copied.
  GameObject& root = CloneStructure(*this, original, parent, maps);
  root.activeSelf_ = false;
  root.activeInHierarchy_ = false;
  order.emplace_back(&original, &root);
  for (std::size_t i = 0; i < order.size(); ++i) {
    // The pair is copied out, not referenced, because order grows inside this loop and may
    // reallocate. Appending while walking makes it cover the tree breadth first.
    auto [src, dst] = order[i];
    for (const auto& child : src->children()) {
      if (child->destroyed()) continue;
      GameObject& c = CloneStructure(*this, *child, dst, maps);
      // The child's own flag is kept, but it stays off in the hierarchy until the root is switched
      // on at the end.
      c.activeSelf_ = child->activeSelf();
      c.activeInHierarchy_ = false;
      order.emplace_back(child.get(), &c);
    }
  }
  for (auto [src, dst] : order) {
    for (const auto& comp : src->components()) {
      std::unique_ptr<Component> copy = loop_->CreateLike(*comp);
      if (!copy) {
        Log::Error("cannot copy a component of an unregistered type on " + src->Path());
        continue;
      }
      copy->enabled_ = comp->enabled();
      maps.components[comp.get()] = &dst->AddComponent(std::move(copy));
    }
  }
  // A pass of its own, since a field may refer to a component on an object later in order, which
  // must be in maps by now.
  for (auto [src, dst] : order) {
    for (std::size_t i = 0; i < src->components().size() && i < dst->components().size(); ++i) {
      FieldList a, b;
      src->components()[i]->Describe(a);
      dst->components()[i]->Describe(b);
      for (std::size_t k = 0; k < a.entries.size() && k < b.entries.size(); ++k) {
        CopyValue(b.entries[k].ref, a.entries[k].ref, maps);
      }
    }
  }
  // Wakes the copy if the scene is live and the parent is active. For an inactive original this is
  // no change, and the copy stays off.
  root.SetActive(original.activeSelf());
  return root;
}

void Scene::GoLive() {
  // Set before the walk, so that components added or objects switched on by a hook run their own
  // hooks.
  live_ = true;
  // Every object of the scene wakes (Awake, OnEnable) before any of them starts.
  std::vector<GameObject*> stack;
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    if (!roots_[i]->activeInHierarchy()) continue;
    stack.push_back(roots_[i].get());
    while (!stack.empty()) {
      GameObject* go = stack.back();
      stack.pop_back();
      // Tested when taken off the stack, as a hook run since the push may have switched the object
      // off or destroyed it.
      if (!go->activeInHierarchy() || go->destroyed()) continue;
      go->Awaken();
      go->Enable();
      // Pushed backwards so that they come off in order: with children a and b, a and its subtree
      // are handled before b.
      for (std::size_t c = go->children_.size(); c-- > 0;) stack.push_back(go->children_[c].get());
    }
  }
}

// Makes one of two passes over the active objects: the start pass starts enabled components that
// haven't started, the other updates those that have. A component added during an update pass
// therefore isn't updated until a start pass has reached it.
void Scene::UpdateObjects(bool startPass) {
  std::vector<GameObject*> stack;
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    stack.push_back(roots_[i].get());
    while (!stack.empty()) {
      GameObject* go = stack.back();
      stack.pop_back();
      if (!go->activeInHierarchy() || go->destroyed()) continue;
      for (std::size_t c = 0; c < go->components_.size(); ++c) {
        Component& comp = *go->components_[c];
        // The object is tested again for each component, because the one before may have switched
        // it off.
        if (!comp.enabled() || !go->activeInHierarchy()) continue;
        if (startPass) {
          if (!comp.started_) comp.CallStart();
        } else if (comp.started_) {
          comp.CallUpdate();
        }
      }
      for (std::size_t c = go->children_.size(); c-- > 0;) stack.push_back(go->children_[c].get());
    }
  }
}

namespace {
// Every object of a subtree, the root first.
std::vector<GameObject*> Subtree(GameObject& root) {
  // Serves as both result and queue: a root with children a and b, where a holds c, gives root, a,
  // b, c.
  std::vector<GameObject*> all{&root};
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (std::size_t c = 0; c < all[i]->childCount(); ++c) all.push_back(all[i]->Child(c));
  }
  return all;
}
}  // namespace

void Scene::SwitchOff(GameObject& root) {
  // The list is complete before the first hook runs, so hooks that reorder or add children don't
  // disturb the loop.
  for (GameObject* o : Subtree(root)) {
    if (o->activeInHierarchy_) {
      // Cleared before Disable, so hooks already see the object as off. activeSelf_ isn't touched,
      // and objects that are already off get no second call.
      o->activeInHierarchy_ = false;
      if (live_) o->Disable();
    }
  }
}

void Scene::DestroyPending() {
  if (!hasPendingDestroy_) return;
  // Cleared before any hook runs, so a Destroy made from one sets it again for the next call.
  hasPendingDestroy_ = false;
  // The outermost destroyed objects: each goes off (OnDisable), is destroyed (OnDestroy) and
  // leaves the tree.
  std::vector<GameObject*> doomed;
  std::vector<GameObject*> stack;
  for (const auto& r : roots_) stack.push_back(r.get());
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    if (go->destroyed()) {
      doomed.push_back(go);
      // Descendants go with this object; listing them too would leave pointers to freed objects in
      // doomed.
      continue;
    }
    for (const auto& c : go->children_) stack.push_back(c.get());
  }
  for (GameObject* go : doomed) {
    SwitchOff(*go);
    go->DestroyComponents();
    auto& list = go->parent_ ? go->parent_->children_ : roots_;
    // Erasing the owning pointer frees the object with its children, so go must not be used after
    // this.
    std::erase_if(list, [go](const std::unique_ptr<GameObject>& p) { return p.get() == go; });
  }
}

void Scene::Teardown() {
  // The whole scene goes off before any component is destroyed, so OnDisable hooks run while the
  // other objects still exist.
  for (const auto& root : roots_) SwitchOff(*root);
  for (const auto& root : roots_) root->DestroyComponents();
  // Kept true until here, because SwitchOff runs the disable hooks only on a live scene.
  live_ = false;
  // With the roots gone, a later Teardown, such as the destructor's, has nothing left to do.
  roots_.clear();
}

}  // namespace lumora::engine
