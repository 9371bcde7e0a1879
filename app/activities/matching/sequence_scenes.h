#pragma once

#include <array>

#include "app/activities/matching/sequence_cards.h"

namespace lumora {

// Two steps in order: seeds and flowers, eggs and chicks, then daily routines.
class Sequence2Cards : public SequenceCardsOf<2> {
 public:
  static constexpr const char* kSceneName = "Sequence2Cards";
  static inline std::array<bool, kMaxCards> correct{};
  Sequence2Cards() : SequenceCardsOf(kSceneName, correct.data()) {}
};

// Three steps in order.
class Sequence3Cards : public SequenceCardsOf<3> {
 public:
  static constexpr const char* kSceneName = "Sequence3Cards";
  static inline std::array<bool, kMaxCards> correct{};
  Sequence3Cards() : SequenceCardsOf(kSceneName, correct.data()) {}
};

}  // namespace lumora
