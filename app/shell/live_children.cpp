/*
 * Collects non-owning pointers to a parent's children, in their order, leaving out those already
 * marked as destroyed.
 */
#include "app/shell/live_children.h"

#include "engine/core/game_object.h"

namespace lumora {

std::vector<engine::GameObject*> LiveChildren(const engine::GameObject& parent) {
  std::vector<engine::GameObject*> out;
  for (const auto& child : parent.children()) {
    if (!child->destroyed()) out.push_back(child.get());
  }
  return out;
}

}  // namespace lumora
