/*
 * Builds UI trees in layers, where ButtonAt rests on ImageAt and ImageAt on Element, so a button
 * is one object carrying a rectangle, an image and a click handler.
 */
#include "tests/support/ui_builder.h"

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace lumora::testing {

engine::GameObject& UiBuilder::Canvas(const std::string& name, int sortingOrder) {
  // The flag belongs to this builder, not to the scene: further canvases from it share the one
  // EventSystem, but a second builder on the same scene adds its own.
  if (!haveEventSystem_) {
    scene_.CreateObject("EventSystem").Add<engine::EventSystem>();
    haveEventSystem_ = true;
  }
  engine::GameObject& go = scene_.CreateObject(name);
  go.AddRectTransform();
  go.Add<engine::Canvas>().sortingOrder = sortingOrder;
  return go;
}

engine::GameObject& UiBuilder::Element(const std::string& name, engine::GameObject& parent,
                                       engine::Vec2 pos, engine::Vec2 size) {
  engine::GameObject& go = scene_.CreateObject(name, &parent);
  engine::RectTransform& r = go.AddRectTransform();
  r.anchoredPosition = pos;
  r.sizeDelta = size;
  return go;
}

engine::Image& UiBuilder::ImageAt(const std::string& name, engine::GameObject& parent,
                                  engine::Vec2 pos, engine::Vec2 size, bool raycastTarget) {
  engine::Image& image = Element(name, parent, pos, size).Add<engine::Image>();
  image.raycastTarget = raycastTarget;
  return image;
}

engine::Button& UiBuilder::ButtonAt(const std::string& name, engine::GameObject& parent,
                                    engine::Vec2 pos, engine::Vec2 size, int* count) {
  engine::Image& image = ImageAt(name, parent, pos, size);
  engine::Button& button = image.gameObject().Add<engine::Button>();
  // The listener keeps the pointer itself, so the counter must outlive the button's last click; a
  // null count adds no listener.
  if (count) button.onClick.AddListener([count] { ++*count; });
  return button;
}

}  // namespace lumora::testing
