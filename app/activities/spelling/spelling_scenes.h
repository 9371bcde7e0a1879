#pragma once

#include <array>

#include "app/activities/spelling/spelling_board.h"

namespace lumora {

// Copy the word: each slot shows its letter drawn pale, to be covered by its tile.
class SpellingsBasicSet1To20 : public SpellingBoard {
 public:
  static constexpr const char* kSceneName = "SpellingsBasicSet1To20";
  static inline std::array<bool, kSlots> correct{};
  SpellingsBasicSet1To20() : SpellingBoard(kSceneName, correct.data(), {}) {}
};

// Copy the word: empty boxes, the word's letters in a row beneath them.
class SpellingsBasicSet21To37 : public SpellingBoard {
 public:
  static constexpr const char* kSceneName = "SpellingsBasicSet21To37";
  static inline std::array<bool, kSlots> correct{};
  SpellingsBasicSet21To37()
      : SpellingBoard(kSceneName, correct.data(),
                      {SlotKinds::kCopy, BeforeTiles::kInstruction, true}) {}
};

// Build the word: some letters stand in place, the child fills the empty boxes, which grow
// in number from set to set.
class SpellingsIntermediateSet1To55 : public SpellingBoard {
 public:
  static constexpr const char* kSceneName = "SpellingsIntermediateSet1To55";
  static inline std::array<bool, kSlots> correct{};
  SpellingsIntermediateSet1To55()
      : SpellingBoard(kSceneName, correct.data(),
                      {SlotKinds::kFill, BeforeTiles::kInstruction, false}) {}
};

// Spell the word: it is said first, then every box is filled (the first sets show the first
// letter).
class SpellingsAdvancedSet1To19 : public SpellingBoard {
 public:
  static constexpr const char* kSceneName = "SpellingsAdvancedSet1To19";
  static inline std::array<bool, kSlots> correct{};
  SpellingsAdvancedSet1To19()
      : SpellingBoard(kSceneName, correct.data(),
                      {SlotKinds::kFill, BeforeTiles::kInstructionAndWord, false}) {}
};

}  // namespace lumora
