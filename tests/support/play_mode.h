#pragma once

namespace lumora::testing {

// How a set is played: on its own from its menu's set button, as part of a level from the
// menu's play button, or as an animal game from the level map.
enum class PlayMode { kSingle, kLevel, kAnimalGame };

}  // namespace lumora::testing
