/*
 * Keeps two maps, name to factory and type to name, so that a component can be made from a name
 * and an existing one traced back to its name.
 */
#include "engine/main/component_registry.h"

#include <typeinfo>

namespace lumora::engine {

void ComponentRegistry::Add(std::string name, std::type_index type, Factory factory) {
  // Copied here, since the next line moves name away.
  names_[type] = name;
  factories_[std::move(name)] = std::move(factory);
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
  auto it = factories_.find(name);
  if (it == factories_.end()) return nullptr;
  return it->second();
}

std::string_view ComponentRegistry::NameOf(const Component& c) const {
  auto it = names_.find(std::type_index(typeid(c)));
  return it == names_.end() ? std::string_view{} : std::string_view(it->second);
}

}  // namespace lumora::engine
