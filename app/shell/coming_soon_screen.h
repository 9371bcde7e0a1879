#pragma once

#include <string>

#include "app/shell/screen_component.h"

namespace lumora {

// A caregiver screen that is not built yet: its panel says so in a short line, and its back
// button and the back key return to the screen the caregiver came from. `backTo` names that
// way back: "ParentsCorner", "DemonstrationList", "Home" or "Library".
class ComingSoonScreen : public ScreenComponent {
 public:
  std::string backTo;

  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;

  // Hides this screen and shows the one it was opened from.
  void Back();

 protected:
  void Update() override;
};

}  // namespace lumora
