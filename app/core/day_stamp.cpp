/*
 * Gives the local calendar date as text, or the stamp a test has set, which wins over the clock
 * until it is reset.
 */
#include "app/core/day_stamp.h"

#include <ctime>

#include "engine/core/test_hooks.h"

namespace lumora {

namespace {
std::optional<std::string>& Override() {
  static std::optional<std::string> stamp;
  return stamp;
}
}  // namespace

std::string TodayStamp() {
  if (Override()) return *Override();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

void SetTodayForTests(std::optional<std::string> stamp) {
  // The static's initialiser runs once, so repeated calls register a single reset hook.
  static const bool registered = [] {
    engine::TestHooks::RegisterReset([] { Override().reset(); });
    return true;
  }();
  (void)registered;
  Override() = std::move(stamp);
}

}  // namespace lumora
