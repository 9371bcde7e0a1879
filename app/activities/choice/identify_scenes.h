#pragma once

#include <array>

#include "app/activities/choice/choice_records.h"
#include "app/activities/choice/question_options_choice.h"
#include "app/activities/choice/single_answer_choice.h"
#include "app/activities/choice/six_option_choice.h"

namespace lumora {

// The identify-nouns scenes: five noun families at three levels. Level 1 shows three pictures,
// tap the one named; level 2 six pictures, tap all of a kind; level 3 a question picture and
// four options, tap all that answer it. Each scene class holds its name and its own
// class-wide flags; its set range comes from the set table.

#define LUMORA_IDENTIFY_LEVEL1(Name)                                       \
  class Name : public SingleAnswerRecords<SingleAnswerActivity> {          \
   public:                                                                 \
    static constexpr const char* kSceneName = #Name;                       \
    static inline bool correct = false;                                    \
    Name() : SingleAnswerRecords(kSceneName, &correct) {}                  \
  };

#define LUMORA_IDENTIFY_LEVEL2(Name)                                         \
  class Name : public MultiAnswerRecords<SixOptionActivity, SixOptionChoice> { \
   public:                                                                   \
    static constexpr const char* kSceneName = #Name;                         \
    static inline bool correct = false;                                      \
    static inline std::array<bool, kOptions> found{};                        \
    Name() : MultiAnswerRecords(kSceneName, &correct, found.data()) {}       \
  };

#define LUMORA_IDENTIFY_LEVEL3(Name, stopsSpeechOnShow)                                      \
  class Name : public QuestionOptionsChoice {                                                \
   public:                                                                                   \
    static constexpr const char* kSceneName = #Name;                                         \
    static inline bool correct = false;                                                      \
    static inline std::array<bool, kOptions> found{};                                        \
    Name() : QuestionOptionsChoice(kSceneName, stopsSpeechOnShow, &correct, found.data()) {} \
  };

LUMORA_IDENTIFY_LEVEL1(IdentifyFruitsVegetables1)
LUMORA_IDENTIFY_LEVEL1(IdentifyVehicles1)
LUMORA_IDENTIFY_LEVEL1(IdentifyFood1)
LUMORA_IDENTIFY_LEVEL1(IdentifyToys1)

// The animals' first level also notes, every frame, when no mirroring component was found.
class IdentifyAnimals1 : public SingleAnswerRecords<SingleAnswerActivity> {
 public:
  static constexpr const char* kSceneName = "IdentifyAnimals1";
  static inline bool correct = false;
  IdentifyAnimals1() : SingleAnswerRecords(kSceneName, &correct) { logsMissingMirror = true; }
};

LUMORA_IDENTIFY_LEVEL2(IdentifyAnimals2)
LUMORA_IDENTIFY_LEVEL2(IdentifyFruitsVegetables2)
LUMORA_IDENTIFY_LEVEL2(IdentifyVehicles2)
LUMORA_IDENTIFY_LEVEL2(IdentifyFood2)
LUMORA_IDENTIFY_LEVEL2(IdentifyToys2)

// Only the animals stop running speech when each activity is shown; the others at each win.
LUMORA_IDENTIFY_LEVEL3(IdentifyAnimals3, true)
LUMORA_IDENTIFY_LEVEL3(IdentifyFruitsVegetables3, false)
LUMORA_IDENTIFY_LEVEL3(IdentifyVehicles3, false)
LUMORA_IDENTIFY_LEVEL3(IdentifyFood3, false)
LUMORA_IDENTIFY_LEVEL3(IdentifyToys3, false)

#undef LUMORA_IDENTIFY_LEVEL1
#undef LUMORA_IDENTIFY_LEVEL2
#undef LUMORA_IDENTIFY_LEVEL3

}  // namespace lumora
