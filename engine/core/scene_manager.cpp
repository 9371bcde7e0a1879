/*
 * Keeps the list of scenes and turns load and unload requests into deferred work. LoadAdditive and
 * Unload queue names; CompleteLoads builds the queued scenes and EndOfFrame tears down those asked
 * to go. IsLoaded and IsLoading read the same queues, so their answers reflect a request before it
 * is carried out.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>  // a provided document is handed on by value

#include "engine/core/log.h"

namespace lumora::engine {

SceneManager::~SceneManager() { UnloadAll(); }

std::shared_ptr<AsyncOp> SceneManager::LoadAdditive(const std::string& name) {
  // A repeated request for a waiting name shares the first one's operation, so the scene is built
  // once and both callers see the same result.
  for (const auto& p : loads_) {
    if (p.name == name) return p.op;
  }
  auto op = std::make_shared<AsyncOp>();
  // A scene asked to unload this frame may be loaded again: the unload happens first.
  if (Get(name) && std::find(unloads_.begin(), unloads_.end(), name) == unloads_.end()) {
    Log::Warning("scene " + name + " is loaded already");
    op->Complete(false, "already loaded");
    return op;
  }
  loads_.push_back({name, op});
  return op;
}

void SceneManager::Unload(std::string_view name) {
  if (!Get(name)) return;
  if (std::find(unloads_.begin(), unloads_.end(), name) != unloads_.end()) return;
  unloads_.emplace_back(name);
}

Scene& SceneManager::CreateScene(const std::string& name) {
  scenes_.push_back(std::make_unique<Scene>(loop_, name));
  Scene& s = *scenes_.back();
  s.GoLive();
  return s;
}

Scene* SceneManager::Get(std::string_view name) const {
  for (const auto& s : scenes_) {
    if (s->name() == name) return s.get();
  }
  return nullptr;
}

bool SceneManager::IsLoaded(std::string_view name) const {
  const Scene* s = Get(name);
  return s && s->live() && std::find(unloads_.begin(), unloads_.end(), name) == unloads_.end();
}

bool SceneManager::IsLoading(std::string_view name) const {
  return std::any_of(loads_.begin(), loads_.end(),
                     [&](const Pending& p) { return p.name == name; });
}

bool SceneManager::Exists(std::string_view name) const { return loop_.SceneExists(name); }

void SceneManager::ProvideScene(const std::string& name, Json document) {
  loop_.ProvideScene(name, std::move(document));
}

void SceneManager::CompleteLoads() {
  if (loads_.empty()) return;
  // The queue is emptied first, so a load asked for while a scene goes live waits for the next
  // call instead of changing the list being walked.
  std::vector<Pending> loads = std::move(loads_);
  loads_.clear();
  for (Pending& p : loads) {
    auto scene = std::make_unique<Scene>(loop_, p.name);
    if (const std::optional<std::string> error = loop_.BuildScene(*scene, p.name)) {
      Log::Error("scene not loaded: " + *error);
      p.op->Complete(false, *error);
      continue;
    }
    // Listed before going live, so Get finds the scene from code that runs inside GoLive.
    scenes_.push_back(std::move(scene));
    scenes_.back()->GoLive();
    p.op->Complete(true);
  }
}

void SceneManager::UpdateScenes() {
  // The first pass covers the whole list before the second begins. Indices stay usable if a scene
  // created during a pass makes the vector grow.
  for (std::size_t i = 0; i < scenes_.size(); ++i) {
    if (scenes_[i]->live()) scenes_[i]->UpdateObjects(true);
  }
  for (std::size_t i = 0; i < scenes_.size(); ++i) {
    if (scenes_[i]->live()) scenes_[i]->UpdateObjects(false);
  }
}

void SceneManager::EndOfFrame() {
  for (std::size_t i = 0; i < scenes_.size(); ++i) scenes_[i]->DestroyPending();
  // Repeats until the queue stays empty, so unloads asked for during a Teardown also happen in
  // this call.
  while (!unloads_.empty()) {
    std::vector<std::string> names = std::move(unloads_);
    unloads_.clear();
    for (const std::string& name : names) {
      auto it = std::find_if(scenes_.begin(), scenes_.end(),
                             [&](const std::unique_ptr<Scene>& s) { return s->name() == name; });
      if (it == scenes_.end()) continue;
      // Taken off the list before Teardown, so lookups by name no longer find it and the list may
      // change meanwhile.
      std::unique_ptr<Scene> scene = std::move(*it);
      scenes_.erase(it);
      scene->Teardown();
    }
  }
}

void SceneManager::UnloadAll() {
  // Newest scene first; loads still waiting are then dropped without completing their operations.
  while (!scenes_.empty()) {
    std::unique_ptr<Scene> scene = std::move(scenes_.back());
    scenes_.pop_back();
    scene->Teardown();
  }
  loads_.clear();
  unloads_.clear();
}

}  // namespace lumora::engine
