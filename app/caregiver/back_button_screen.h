#pragma once

#include <functional>

#include "app/shell/screen_component.h"

namespace lumora {

// A caregiver screen whose one sliding element is its back button: it slides in when the
// screen shows, and a hand-over slides it out, waits, then calls GameManager once.
class BackButtonScreen : public ScreenComponent {
 public:
  engine::GameObject* buttonBack = nullptr;  // with a MovingUI

  void Describe(engine::Fields& f) override { f.Field("buttonBack", buttonBack); }

  void MoveInUI();
  void MoveOutUI();

 protected:
  void OnEnable() override;
  // The back button slides out; `seconds` later the action runs.
  void HandOver(double seconds, std::function<void(const Services&)> action);
  // The action runs `seconds` later, nothing sliding.
  void Later(double seconds, std::function<void(const Services&)> action);

 private:
  engine::Routine After(double seconds, std::function<void(const Services&)> action);
};

}  // namespace lumora
