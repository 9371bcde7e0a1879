#pragma once

#include <cstdint>
#include <vector>

namespace lumora::engine {
class Component;
class Engine;
}  // namespace lumora::engine

namespace lumora {

// Decides who takes a press of the back key (Escape on the desktop): only the topmost
// receiver reacts. That is the open activity or lesson scene when there is one; otherwise,
// among the main scene's screens and overlays that listen, the one drawn last. So backing out
// of a screen that lies over the home screen never quits the app.
class BackKey {
 public:
  explicit BackKey(engine::Engine& engine) : engine_(engine) {}

  // Screens and overlays listen while their panel is on.
  void Listen(engine::Component* receiver);
  void StopListening(engine::Component* receiver);

  // Whether the back key went down this frame and this receiver is the one to take it.
  bool TakenBy(const engine::Component& receiver);

 private:
  const engine::Component* Topmost();

  engine::Engine& engine_;
  std::vector<engine::Component*> listeners_;
  uint64_t decidedFrame_ = 0;
  const engine::Component* decided_ = nullptr;
};

}  // namespace lumora
