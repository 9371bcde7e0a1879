#pragma once

#include <optional>
#include <string>

namespace lumora {

// Today's day stamp: the local calendar date as "yyyy-MM-dd". It is only ever compared for
// equality with another day stamp, so "the same day" holds all day long.
std::string TodayStamp();

// Tests set the date the app sees; std::nullopt returns to the clock.
void SetTodayForTests(std::optional<std::string> stamp);

}  // namespace lumora
