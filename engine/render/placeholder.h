#pragma once

#include <string>

#include "engine/core/math.h"

namespace lumora::engine {

// The soft grey box drawn where a picture or a font is missing.
inline constexpr Color kPlaceholderColor{0.84f, 0.84f, 0.84f, 1};

// Logs, once per sprite key for the life of the program, that a sprite has no picture and
// draws as a placeholder.
void ReportMissingPicture(const std::string& key);

}  // namespace lumora::engine
