#pragma once

#include <string>
#include <vector>

#include "tests/support/test_app.h"

namespace lumora::testing {

// The panels of the main scene's canvas that draw something now (an element with a graphic
// that is on and not wholly transparent), in drawing order: what of the shell a child sees,
// over or beside whatever an activity or lesson scene shows.
std::vector<std::string> ShellDrawn(TestApp& app);

}  // namespace lumora::testing
