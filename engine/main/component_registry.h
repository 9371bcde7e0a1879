#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/core/component.h"

namespace lumora::engine {

// Component types by the names scene files use.
class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  template <class T>
  void Register(std::string name) {
    Add(std::move(name), typeid(T), [] { return std::make_unique<T>(); });
  }
  void Add(std::string name, std::type_index type, Factory factory);

  // A new component of the named type, or nullptr for an unknown name.
  std::unique_ptr<Component> Create(std::string_view name) const;
  // The registered name of a component's type, or "" when unregistered.
  std::string_view NameOf(const Component& c) const;
  bool Has(std::string_view name) const { return factories_.find(name) != factories_.end(); }

 private:
  std::map<std::string, Factory, std::less<>> factories_;
  std::unordered_map<std::type_index, std::string> names_;
};

}  // namespace lumora::engine
