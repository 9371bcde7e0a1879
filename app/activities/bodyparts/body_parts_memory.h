#pragma once

#include <array>

#include "app/activities/memory/memory_card_game.h"

namespace lumora {

// The body-parts memory cards: two pairs, a body part and a thing we use with it (an eye and
// glasses). The two-pair memory game with its own name, sets and texts.
class BodyParts8 : public MemoryRecords<MemoryActivity<2>> {
 public:
  static constexpr const char* kSceneName = "BodyParts8";
  static inline std::array<bool, 2> correct{};
  BodyParts8() : MemoryRecords(kSceneName, 2, correct.data()) {}
};

}  // namespace lumora
