#include "tests/support/fixture_components.h"

#include "app/fixture_log.h"

namespace lumora::testing {

void RegisterFixtureComponents(engine::ComponentRegistry& registry) {
  registry.Register<FixtureAll>("FixtureAll");
  RegisterFixtureLog(registry);
}

}  // namespace lumora::testing
