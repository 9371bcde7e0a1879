/*
 * Registers the test components under the type names that scene data gives them, and passes the
 * registry on to RegisterFixtureLog for the log's part.
 */
#include "tests/support/fixture_components.h"

#include "app/fixture_log.h"
#include "tests/support/fixture_activity.h"
#include "tests/support/fixture_host.h"

namespace lumora::testing {

void RegisterFixtureComponents(engine::ComponentRegistry& registry) {
  registry.Register<FixtureAll>("FixtureAll");
  registry.Register<FixtureActivity>("FixtureActivity");
  registry.Register<FixtureHost>("FixtureHost");
  RegisterFixtureLog(registry);
}

}  // namespace lumora::testing
