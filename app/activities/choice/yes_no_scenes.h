#pragma once

#include "app/activities/choice/yes_no_choice.h"

namespace lumora {

// Yes/no, levels 1 to 4: a picture and a question about it, from "Is this a cat?" to "Is it
// bigger than a dog?". One scene per level, with its own class-wide answer flag.

#define LUMORA_YES_NO_LEVEL(Name)                    \
  class Name : public YesNoChoice {                  \
   public:                                           \
    static constexpr const char* kSceneName = #Name; \
    static inline bool correct = false;              \
    Name() : YesNoChoice(kSceneName, &correct) {}    \
  };

LUMORA_YES_NO_LEVEL(YesNo1)
LUMORA_YES_NO_LEVEL(YesNo2)
LUMORA_YES_NO_LEVEL(YesNo3)
LUMORA_YES_NO_LEVEL(YesNo4)

#undef LUMORA_YES_NO_LEVEL

}  // namespace lumora
