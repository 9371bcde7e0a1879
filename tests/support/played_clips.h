#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace lumora::testing {

// How many times a clip is among the clips played (TestEngine::playedClips).
inline long CountOf(const std::vector<std::string>& clips, const std::string& clip) {
  return std::count(clips.begin(), clips.end(), clip);
}

}  // namespace lumora::testing
