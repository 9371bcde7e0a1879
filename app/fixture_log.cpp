/*
 * Records each said text twice, in memory and in the log; the name "Say" registered in Bind leads
 * a text to it.
 */
#include "app/fixture_log.h"

#include "engine/core/log.h"

namespace lumora {

void FixtureLog::Bind(engine::Methods& m) {
  m.AddString("Say", [this](const std::string& text) { Say(text); });
}

void FixtureLog::Say(const std::string& text) {
  said.push_back(text);
  engine::Log::Info("fixture: " + text);
}

void RegisterFixtureLog(engine::ComponentRegistry& registry) {
  registry.Register<FixtureLog>("FixtureLog");
}

}  // namespace lumora
