#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/methods.h"

namespace lumora::engine {

class GameObject;

// A list of actions fired together: bindings from scene data (an object and one of its bound
// operations, with an optional argument) and listeners added by code.
class SceneEvent {
 public:
  struct Binding {
    GameObject* target = nullptr;
    std::string operation;
    Arg arg;
  };

  void AddBinding(Binding b) { bindings_.push_back(std::move(b)); }
  void AddListener(std::function<void()> f) { listeners_.push_back(std::move(f)); }
  void RemoveAllListeners() { listeners_.clear(); }
  bool Empty() const { return bindings_.empty() && listeners_.empty(); }

  // Fires the bindings in order, then the listeners. A binding whose target is gone or has no
  // such operation is skipped with a log line.
  void Invoke() const;

  const std::vector<Binding>& bindings() const { return bindings_; }
  std::vector<Binding>& bindings() { return bindings_; }

 private:
  std::vector<Binding> bindings_;
  std::vector<std::function<void()>> listeners_;
};

}  // namespace lumora::engine
