#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer_handlers.h"

namespace lumora {

class DMVideoManager;

// The finger's area around the player's seek bar: a press and every step of a drag seek the
// video to the place under the finger.
class SeekBarArea : public engine::Component,
                    public engine::PointerDownHandler,
                    public engine::DragHandler {
 public:
  engine::GameObject* player = nullptr;  // the object of the DMVideoManager

  void Describe(engine::Fields& f) override;

  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnBeginDrag(const engine::PointerEvent& e) override;
  void OnDrag(const engine::PointerEvent& e) override;
  void OnEndDrag(const engine::PointerEvent& e) override;

 private:
  void Skip(const engine::PointerEvent& e);
};

}  // namespace lumora
