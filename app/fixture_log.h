#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/main/component_registry.h"

namespace lumora {

// A probe for the engine's fixture scenes, shown in the real window with --scene: buttons of
// a fixture bind to its Say operation, which writes the text to the log.
class FixtureLog : public engine::Component {
 public:
  // The texts said so far.
  std::vector<std::string> said;

  void Bind(engine::Methods& m) override;
  void Say(const std::string& text);
};

// Registers FixtureLog; the program does so only when a fixture scene is asked for.
void RegisterFixtureLog(engine::ComponentRegistry& registry);

}  // namespace lumora
