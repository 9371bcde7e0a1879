#include "tests/support/fixture_components.h"

namespace lumora::testing {

void RegisterFixtureComponents(engine::ComponentRegistry& registry) {
  registry.Register<FixtureAll>("FixtureAll");
}

}  // namespace lumora::testing
