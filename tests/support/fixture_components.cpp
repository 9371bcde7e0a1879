#include "tests/support/fixture_components.h"

#include "app/fixture_log.h"
#include "tests/support/fixture_activity.h"

namespace lumora::testing {

void RegisterFixtureComponents(engine::ComponentRegistry& registry) {
  registry.Register<FixtureAll>("FixtureAll");
  registry.Register<FixtureActivity>("FixtureActivity");
  RegisterFixtureLog(registry);
}

}  // namespace lumora::testing
