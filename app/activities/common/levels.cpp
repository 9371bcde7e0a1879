/*
 * Builds the level table from the generated list and keeps a done and a total counter per row. A
 * set ID finds its row by range; the row index or the counter prefix then selects the counters.
 */
#include "app/activities/common/levels.h"

#include <stdexcept>
#include <string>

#include "lumora/levels.inc"

namespace lumora {

namespace {

// The macro turns its arguments into text and joins adjacent literals: the prefix inAnimals gives
// "inAnimals", "inAnimalsDone" and "inAnimalsTot".
constexpr LevelRange kLevelTable[] = {
#define LUMORA_LEVEL_ENTRY(key, prefix, lo, hi, cat) \
  {#key, #prefix, lo, hi, cat, #prefix "Done", #prefix "Tot"},
    LUMORA_LEVELS(LUMORA_LEVEL_ENTRY)
#undef LUMORA_LEVEL_ENTRY
};

}  // namespace

// constinit fills the span before any dynamic initialiser runs, so a LevelCounters built at
// start-up already gets its full size.
constinit const std::span<const LevelRange> kLevels{kLevelTable};

int LevelIndexOfSet(int setId) {
  int i = 0;
  for (const LevelRange& l : kLevels) {
    if (setId >= l.first && setId <= l.last) return i;
    ++i;
  }
  return -1;
}

LevelCounters::LevelCounters() : done_(kLevels.size(), 0), tot_(kLevels.size(), 0) {}

std::size_t LevelCounters::IndexOf(std::string_view counterPrefix) {
  for (std::size_t i = 0; i < kLevels.size(); ++i) {
    if (kLevels[i].counterPrefix == counterPrefix) return i;
  }
  throw std::logic_error("no level counts in " + std::string(counterPrefix));
}

int& LevelCounters::At(std::vector<int>& counters, std::size_t level) {
  if (level < counters.size()) return counters[level];
  // Cleared on each miss, so a value written through an earlier out-of-range reference is not read
  // back by the next call.
  none_ = 0;
  return none_;
}

}  // namespace lumora
