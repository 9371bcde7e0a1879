#pragma once

#include "app/activities/choice/choice_records.h"
#include "app/activities/choice/single_answer_choice.h"

namespace lumora {

// The clock readings: tap the digital (Time1) or analog (Time2) face that shows the time
// named, or the time a clock will show some minutes later (Time5, its question clock above
// the options). Each scene class holds its name and its class-wide answer flag; its set range
// comes from the set table, and its backgrounds without a picture, its question text, how a
// right answer ends and the order of a replayed wrong answer are scene data.

#define LUMORA_CLOCK_READING(Name, Record, withQuestion)                              \
  class Name : public SingleAnswerRecords<Record> {                                   \
   public:                                                                            \
    static constexpr const char* kSceneName = #Name;                                  \
    static inline bool correct = false;                                               \
    Name() : SingleAnswerRecords(kSceneName, &correct, {.question = withQuestion}) {} \
  };

LUMORA_CLOCK_READING(Time1, SingleAnswerActivity, false)
LUMORA_CLOCK_READING(Time2, SingleAnswerActivity, false)
LUMORA_CLOCK_READING(Time5, QuestionChoiceActivity, true)

#undef LUMORA_CLOCK_READING

}  // namespace lumora
