#pragma once

#include <array>

#include "app/activities/memory/memory_card_game.h"

namespace lumora {

// The memory scenes: each class names itself, holds its N class-wide pair flags and says what
// differs from the plain game; its set range comes from the set table.

#define LUMORA_MEMORY_SCENE(Name, Pairs)                         \
  class Name : public MemoryRecords<MemoryActivity<Pairs>> {     \
   public:                                                       \
    static constexpr const char* kSceneName = #Name;             \
    static inline std::array<bool, Pairs> correct{};             \
    Name() : MemoryRecords(kSceneName, Pairs, correct.data()) {} \
  };

// Two pairs.
LUMORA_MEMORY_SCENE(Memory1, 2)
LUMORA_MEMORY_SCENE(Memory9, 2)
LUMORA_MEMORY_SCENE(Memory11, 2)
LUMORA_MEMORY_SCENE(Memory15, 2)

// Two pairs; the confetti bursts in the frame the last pair is found.
class Memory13 : public MemoryRecords<MemoryActivity<2>> {
 public:
  static constexpr const char* kSceneName = "Memory13";
  static inline std::array<bool, 2> correct{};
  Memory13() : MemoryRecords(kSceneName, 2, correct.data()) { confettiAtWinFound = true; }
};

// Three pairs.
LUMORA_MEMORY_SCENE(Memory2, 3)
LUMORA_MEMORY_SCENE(Memory3, 3)
LUMORA_MEMORY_SCENE(Memory18, 3)
LUMORA_MEMORY_SCENE(Memory20, 3)
LUMORA_MEMORY_SCENE(Memory5, 3)
LUMORA_MEMORY_SCENE(Memory10, 3)
LUMORA_MEMORY_SCENE(Memory12, 3)
LUMORA_MEMORY_SCENE(Memory14, 3)
LUMORA_MEMORY_SCENE(Memory16, 3)

#undef LUMORA_MEMORY_SCENE

}  // namespace lumora
