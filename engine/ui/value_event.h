#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/scene_event.h"

namespace lumora::engine {

// The parameter kind of the operation a binding names (kNone when it is not found).
Methods::ArgKind BoundOperationKind(const SceneEvent::Binding& b);

// An event that hands a value (a field's text, a toggle's state) to its receivers: bindings
// from scene data and listeners added by code. A bound operation whose parameter has the
// value's type receives the value (scene data writes a placeholder "arg" of that type, such
// as "" or false); any other bound operation gets its own "arg" from the binding.
template <class T>
class ValueEvent {
 public:
  SceneEvent scene;  // the bindings from scene data; describe this member

  void AddListener(std::function<void(const T&)> f) { listeners_.push_back(std::move(f)); }
  void RemoveAllListeners() { listeners_.clear(); }

  // Calls the bindings in order, then the listeners.
  void Invoke(const T& value) const {
    const std::vector<SceneEvent::Binding> bindings = scene.bindings();
    const auto listeners = listeners_;
    for (const SceneEvent::Binding& b : bindings) CallBinding(b, value);
    for (const auto& l : listeners) l(value);
  }

 private:
  static constexpr Methods::ArgKind kKind = std::is_same_v<T, bool> ? Methods::ArgKind::kBool
                                            : std::is_same_v<T, std::string>
                                                ? Methods::ArgKind::kString
                                            : std::is_same_v<T, float> ? Methods::ArgKind::kFloat
                                                                       : Methods::ArgKind::kInt;

  static void CallBinding(const SceneEvent::Binding& b, const T& value) {
    SceneEvent::Binding passed = b;
    passed.arg = value;
    SceneEvent single;
    // An operation of the value's type gets the value; others keep the binding's argument.
    single.AddBinding(BoundOperationKind(b) == kKind ? passed : b);
    single.Invoke();
  }

  std::vector<std::function<void(const T&)>> listeners_;
};

}  // namespace lumora::engine
