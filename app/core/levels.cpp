/*
 * Maps a set ID to its level by scanning inclusive ranges.
 */
#include "app/core/levels.h"

namespace lumora {

int LevelIndexOfSet(int setId) {
  int i = 0;
  for (const LevelRange& l : kLevels) {
    if (setId >= l.first && setId <= l.last) return i;
    ++i;
  }
  return -1;
}

}  // namespace lumora
