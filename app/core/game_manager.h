#pragma once

#include "engine/core/component.h"

namespace lumora {

// The one central controller of the app: a component of the main scene that lives as long as
// the app. Screens and activity scenes find it and read its state.
class GameManager : public engine::Component {
 public:
  void Describe(engine::Fields& f) override {}
};

}  // namespace lumora
