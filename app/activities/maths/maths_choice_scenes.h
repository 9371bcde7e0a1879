#pragma once

#include "app/activities/maths/maths_choice.h"

namespace lumora {

// The maths scenes where the child taps the option that completes a sum: the result (1, 8),
// the missing operand (2, 9), the result with counting pictures beside the terms (3, 5) and
// the missing operand with counting pictures (6), each with its subtraction twin. A scene
// class holds only its name; its set range comes from the set table, and its rows, fill rule
// and board lists from its scene data.

#define LUMORA_MATHS_CHOICE(Name)                    \
  class Name : public MathsChoice {                  \
   public:                                           \
    static constexpr const char* kSceneName = #Name; \
    Name() : MathsChoice(kSceneName) {}              \
  };

LUMORA_MATHS_CHOICE(MathsAddition1)
LUMORA_MATHS_CHOICE(MathsSubtraction1)
LUMORA_MATHS_CHOICE(MathsAddition2)
LUMORA_MATHS_CHOICE(MathsSubtraction2)
LUMORA_MATHS_CHOICE(MathsAddition3)
LUMORA_MATHS_CHOICE(MathsSubtraction3)
LUMORA_MATHS_CHOICE(MathsAddition5)
LUMORA_MATHS_CHOICE(MathsSubtraction5)
LUMORA_MATHS_CHOICE(MathsAddition6)
LUMORA_MATHS_CHOICE(MathsSubtraction6)
LUMORA_MATHS_CHOICE(MathsAddition8)
LUMORA_MATHS_CHOICE(MathsSubtraction8)
LUMORA_MATHS_CHOICE(MathsAddition9)
LUMORA_MATHS_CHOICE(MathsSubtraction9)

#undef LUMORA_MATHS_CHOICE

}  // namespace lumora
