#pragma once

#include <string>
#include <string_view>

namespace lumora {

// The option k (0-based) of a choice scene is the object "Option<k+1>"; its answer texts are
// "Option<k+1>Correct" and "Option<k+1>Wrong".

// The 0-based option a hit name names among `count` options, or -1 for any other name.
int OptionIndex(std::string_view name, int count);
// "Option<k+1>Correct" or "Option<k+1>Wrong".
std::string OptionAction(int index, bool right);

}  // namespace lumora
