#pragma once

#include <unordered_set>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/pointer_handlers.h"

namespace lumora::engine {

class Engine;
class Component;
class EventSystem;
class GameObject;
class Scene;

// Carries the primary pointer to the UI once a frame, right after input (an engine pump made
// with the first EventSystem). The element hit is the topmost raycast target under the
// pointer across the canvases of scenes whose event system is on (the one drawn last). A press
// goes to the nearest PointerDownHandler at or above it, a click to the nearest
// PointerClickHandler when the press and the release land on the same one, a drag to the
// nearest DragHandler once the pointer moved kDragThreshold pixels (the press then is no
// longer a click), the wheel to the nearest ScrollHandler. A press also moves the selection
// (input focus) to the nearest SelectHandler, or clears it.
class UiEventDispatcher {
 public:
  static constexpr float kDragThreshold = 10;  // screen pixels

  explicit UiEventDispatcher(Engine& engine);
  ~UiEventDispatcher();
  UiEventDispatcher(const UiEventDispatcher&) = delete;
  UiEventDispatcher& operator=(const UiEventDispatcher&) = delete;

  // The topmost raycast target under a screen point, among listening scenes; nullptr if none.
  GameObject* RaycastTop(Vec2 screen);
  // Whether the pointer is over such a target now.
  bool IsPointerOverUi();

  // The selected component (an input field with the focus), or nullptr.
  Component* selected() const { return selected_; }
  // Moves the selection: the old one gets OnDeselect, the new one OnSelect. c implements
  // SelectHandler, or is nullptr.
  void SetSelected(Component* c);
  // Drops every reference to a component that goes off or away.
  void Forget(const Component* c);

  // Event systems, registered by themselves.
  void Register(EventSystem* es);
  void Unregister(EventSystem* es);
  // Whether a scene holds an event system that is on.
  bool Listening(const Scene& scene) const;

 private:
  void Pump();
  GameObject* Raycast(Vec2 screen, std::unordered_set<const Component*>* live);
  bool Live(const Component* c) const { return c && live_.count(c) > 0; }
  bool Exists(const Component* c) const;
  void EndPress();

  Engine& engine_;
  int pumpId_ = 0;
  std::vector<EventSystem*> systems_;
  std::unordered_set<const Component*> live_;
  Component* selected_ = nullptr;
  Component* down_ = nullptr;   // the PointerDownHandler (or click handler) of the press
  Component* click_ = nullptr;  // the PointerClickHandler of the press
  Component* drag_ = nullptr;   // the DragHandler of the press
  bool pressing_ = false;
  bool dragging_ = false;
  bool eligibleForClick_ = false;
  bool downReleased_ = false;
  Vec2 pressPosition_;
  Vec2 lastPosition_;
};

}  // namespace lumora::engine
