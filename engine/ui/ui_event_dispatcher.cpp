/*
 * Turns the frame's pointer input into calls on UI components. Pump finds the element under the
 * pointer, and a press picks its down, click and drag targets once, by walking up from that
 * element. The frames that follow work on those stored targets until EndPress clears them.
 * Handlers can run code that removes components, so the stored targets are checked with Live
 * before later use, and Forget drops a component from the selection, the press and the live set at
 * once.
 */
#include "engine/ui/ui_event_dispatcher.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/ui/canvas_walker.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace lumora::engine {

namespace {

// The nearest active and enabled component at or above an element that implements T.
template <class T>
Component* FindUp(GameObject* go) {
  for (; go && go->rectTransform(); go = go->parent()) {
    for (const auto& c : go->components()) {
      if (c->isActiveAndEnabled() && dynamic_cast<T*>(c.get())) return c.get();
    }
  }
  return nullptr;
}

template <class T>
T* As(Component* c) {
  return dynamic_cast<T*>(c);
}

// Compares addresses only and never follows c, so c may point to a component already destroyed.
bool ContainsComponent(const GameObject& go, const Component* c) {
  for (const auto& own : go.components()) {
    if (own.get() == c) return true;
  }
  for (const auto& child : go.children()) {
    if (ContainsComponent(*child, c)) return true;
  }
  return false;
}

}  // namespace

UiEventDispatcher::UiEventDispatcher(Engine& engine) : engine_(engine) {
  pumpId_ = engine_.AddPump([this] { Pump(); });
}

// The pump's lambda holds this, so it must not outlive the object.
UiEventDispatcher::~UiEventDispatcher() { engine_.RemovePump(pumpId_); }

void UiEventDispatcher::Register(EventSystem* es) {
  if (std::find(systems_.begin(), systems_.end(), es) == systems_.end()) systems_.push_back(es);
}

void UiEventDispatcher::Unregister(EventSystem* es) {
  std::erase(systems_, es);
  Forget(es);
}

bool UiEventDispatcher::Listening(const Scene& scene) const {
  return std::any_of(systems_.begin(), systems_.end(), [&](const EventSystem* es) {
    return &es->gameObject().scene() == &scene && es->isActiveAndEnabled();
  });
}

void UiEventDispatcher::Forget(const Component* c) {
  if (!c) return;
  if (selected_ == c) selected_ = nullptr;
  if (down_ == c) down_ = nullptr;
  if (click_ == c) click_ = nullptr;
  if (drag_ == c) drag_ = nullptr;
  live_.erase(c);
}

GameObject* UiEventDispatcher::Raycast(Vec2 screen, std::unordered_set<const Component*>* live) {
  GameObject* top = nullptr;
  std::vector<Rect> clips;
  CanvasWalker::Walk(engine_, true, clips, [&](const UiNode& node) {
    for (const auto& c : node.object->components()) {
      // Noted before the graphic tests, so that components which are no raycast target count too.
      if (live) live->insert(c.get());
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (!g || !g->raycastTarget || !g->enabled()) continue;
      if (node.clip >= 0 && !clips[static_cast<std::size_t>(node.clip)].Contains(screen)) continue;
      const auto inverse = node.toScreen.Inverse();
      // No early exit: a later hit replaces an earlier one, so the element walked last wins.
      if (inverse && node.rect.Contains(inverse->Apply(screen))) top = node.object;
    }
  });
  return top;
}

GameObject* UiEventDispatcher::RaycastTop(Vec2 screen) { return Raycast(screen, nullptr); }

bool UiEventDispatcher::IsPointerOverUi() {
  return RaycastTop(engine_.input().pointerPosition()) != nullptr;
}

bool UiEventDispatcher::Exists(const Component* c) const {
  for (const auto& scene : engine_.scenes().scenes()) {
    for (const auto& root : scene->roots()) {
      if (ContainsComponent(*root, c)) return true;
    }
  }
  return false;
}

void UiEventDispatcher::SetSelected(Component* c) {
  if (c == selected_) return;
  Component* old = selected_;
  // Set before the handlers run, so that a SetSelected from inside OnDeselect starts from the new
  // selection; if it picks another, the test below skips the OnSelect of c.
  selected_ = c;
  if (old && Exists(old)) {
    if (auto* h = As<SelectHandler>(old)) h->OnDeselect();
  }
  if (c && selected_ == c) {
    if (auto* h = As<SelectHandler>(c)) h->OnSelect();
  }
}

void UiEventDispatcher::EndPress() {
  pressing_ = false;
  dragging_ = false;
  eligibleForClick_ = false;
  down_ = click_ = drag_ = nullptr;
}

void UiEventDispatcher::Pump() {
  Input& in = engine_.input();
  const bool any =
      in.pointerWentDown() || in.pointerHeld() || in.pointerWentUp() || in.wheel() != 0;
  // A press under way keeps the pump going without input, so a lost release is still noticed
  // below.
  if (!any && !pressing_) return;
  live_.clear();
  const Vec2 pos = in.pointerPosition();
  GameObject* hit = Raycast(pos, &live_);
  PointerEvent e{pos, pressPosition_, pos - lastPosition_, in.wheel()};

  if (in.pointerWentDown()) {
    EndPress();
    pressing_ = true;
    pressPosition_ = lastPosition_ = pos;
    e.pressPosition = pos;
    e.delta = {};
    SetSelected(FindUp<SelectHandler>(hit));
    down_ = FindUp<PointerDownHandler>(hit);
    click_ = FindUp<PointerClickHandler>(hit);
    drag_ = FindUp<DragHandler>(hit);
    // A click target without a down handler stands in here, so a drag on another object can still
    // cancel its click.
    if (!down_) down_ = click_;
    eligibleForClick_ = click_ != nullptr;
    downReleased_ = false;
    if (auto* h = As<PointerDownHandler>(down_)) h->OnPointerDown(e);
  } else if (pressing_ && in.pointerHeld()) {
    if (Live(drag_) && !dragging_) {
      const Vec2 d = pos - pressPosition_;
      if (std::hypot(d.x, d.y) >= kDragThreshold) {
        dragging_ = true;
        As<DragHandler>(drag_)->OnBeginDrag(e);
        // The drag takes the press from another object: that one gets its pointer-up now, and
        // downReleased_ keeps the release from sending a second. On the same object the click
        // stays possible.
        if (down_ && Live(down_) && &down_->gameObject() != &drag_->gameObject()) {
          if (auto* h = As<PointerUpHandler>(down_)) h->OnPointerUp(e);
          downReleased_ = true;
          eligibleForClick_ = false;
        }
      }
    } else if (dragging_ && Live(drag_) && !(pos == lastPosition_)) {
      As<DragHandler>(drag_)->OnDrag(e);
    }
    lastPosition_ = pos;
  }

  // Not an else branch: a press and release within one frame pass through both, giving down, up
  // and click in that order.
  if (in.pointerWentUp() && pressing_) {
    if (!downReleased_ && Live(down_)) {
      if (auto* h = As<PointerUpHandler>(down_)) h->OnPointerUp(e);
    }
    // The element under the pointer now must lead to the same click handler as the press did.
    if (eligibleForClick_ && Live(click_) && FindUp<PointerClickHandler>(hit) == click_) {
      As<PointerClickHandler>(click_)->OnPointerClick(e);
    }
    if (dragging_ && Live(drag_)) As<DragHandler>(drag_)->OnEndDrag(e);
    EndPress();
  } else if (!in.pointerHeld() && pressing_ && !in.pointerWentDown()) {
    EndPress();  // the release was never seen (input reset)
  }

  if (in.wheel() != 0) {
    if (auto* h = As<ScrollHandler>(FindUp<ScrollHandler>(hit))) h->OnScroll(e);
  }
}

}  // namespace lumora::engine
