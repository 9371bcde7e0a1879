#pragma once

namespace lumora::engine {
class GameObject;
}

namespace lumora {

// The UI greying of a control: its own graphics and those of all its parts, on or off.
void SetGreyed(engine::GameObject* go, bool greyed);

}  // namespace lumora
