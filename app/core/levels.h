#pragma once

#include <string_view>

namespace lumora {

// The levels of the exercise categories and the set range of every activity scene, written
// from content/levels.json at build time: LUMORA_LEVELS(X) calls X(level key, counter prefix,
// first set ID, last set ID, category key) for each level, in the order of its counters (each
// level has the GameManager counters <prefix>Done and <prefix>Tot), and
// LUMORA_SCENE_RANGES(X) calls X(scene name, first set ID, last set ID) in ascending order.
#include "lumora/levels.inc"

// One level as a value, for code that walks the table.
struct LevelRange {
  std::string_view levelKey;
  std::string_view counterPrefix;
  int first;
  int last;
  std::string_view category;
};

// Every level, in counter declaration order.
inline constexpr LevelRange kLevels[] = {
#define LUMORA_LEVEL_ENTRY(key, prefix, lo, hi, cat) {#key, #prefix, lo, hi, cat},
    LUMORA_LEVELS(LUMORA_LEVEL_ENTRY)
#undef LUMORA_LEVEL_ENTRY
};

// The eleven category keys, in the order the library lists them.
inline constexpr std::string_view kCategoryKeys[] = {
    "alphabets", "spellings", "premaths", "maths", "identifynouns", "memory",
    "matching",  "bodyparts", "time",     "yesno", "sequence"};

// The index of the level whose range holds the set ID, or -1.
int LevelIndexOfSet(int setId);

}  // namespace lumora
