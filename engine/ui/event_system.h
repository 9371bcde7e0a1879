#pragma once

#include "engine/core/component.h"

namespace lumora::engine {

class Scene;

// Switches UI pointer input on for its scene: the canvases of a scene receive pointer events
// only while the scene holds an EventSystem that is enabled on an active object. Switching it
// off (the component or its object) stops its scene's UI from reacting; other scenes' UI and
// world picking go on.
class EventSystem : public Component {
 public:
  // Whether the scene's UI takes pointer events now.
  static bool ListeningIn(const Scene& scene);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace lumora::engine
