#pragma once

#include "app/activities/choice/choice_records.h"
#include "app/activities/choice/single_answer_choice.h"

namespace lumora {

// The body-parts picture choices: tap the part named among three (BodyParts3) or five, where
// one or two may be right (BodyParts4); the parts drawn in one colour (BodyParts9); a question
// picture and the part or thing that goes with it (BodyParts10, BodyParts11, and BodyParts12,
// whose question stands on a background of its own). Each scene class holds its name, its
// class-wide answer flag and its layout; its set range comes from the set table, and its win's
// waits, its question text and how a right option's focus ends are scene data.

#define LUMORA_BODY_PARTS_CHOICE(Name, Record, ...)                   \
  class Name : public SingleAnswerRecords<Record> {                   \
   public:                                                            \
    static constexpr const char* kSceneName = #Name;                  \
    static inline bool correct = false;                               \
    Name() : SingleAnswerRecords(kSceneName, &correct, __VA_ARGS__) {} \
  };

LUMORA_BODY_PARTS_CHOICE(BodyParts3, SingleAnswerActivity, {})
LUMORA_BODY_PARTS_CHOICE(BodyParts4, FiveOptionActivity, {.options = 5})
LUMORA_BODY_PARTS_CHOICE(BodyParts9, TintedChoiceActivity, {})
LUMORA_BODY_PARTS_CHOICE(BodyParts10, QuestionChoiceActivity,
                         {.question = true, .questionFirst = true})
LUMORA_BODY_PARTS_CHOICE(BodyParts11, QuestionChoiceActivity,
                         {.question = true, .questionFirst = true})
LUMORA_BODY_PARTS_CHOICE(BodyParts12, QuestionChoiceActivity,
                         {.question = true, .questionBackground = true, .questionFirst = true})

#undef LUMORA_BODY_PARTS_CHOICE

}  // namespace lumora
