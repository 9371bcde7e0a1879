#pragma once

#include <vector>

namespace lumora::engine {
class GameObject;
}

namespace lumora {

// The children of an object that are not being destroyed. Destruction waits for the end of
// the frame, so lists that number their items by child index count only these.
std::vector<engine::GameObject*> LiveChildren(const engine::GameObject& parent);

}  // namespace lumora
