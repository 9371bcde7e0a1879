#pragma once

#include "app/activities/choice/multi_answer_choice.h"
#include "app/activities/choice/single_answer_choice.h"
#include "app/activities/choice/yes_no_choice.h"
#include "app/mirror/answer_rows.h"

namespace lumora {

// The replay handlers of the choice mechanics, numbered lists in order.

inline constexpr mirror::AnswerAction<SingleAnswerChoice> kSingleCorrect[] = {
    LUMORA_ANSWER_ACTION(SingleAnswerChoice, Option1Correct),
    LUMORA_ANSWER_ACTION(SingleAnswerChoice, Option2Correct),
    LUMORA_ANSWER_ACTION(SingleAnswerChoice, Option3Correct),
    LUMORA_ANSWER_ACTION(SingleAnswerChoice, Option4Correct),
    LUMORA_ANSWER_ACTION(SingleAnswerChoice, Option5Correct)};
inline constexpr mirror::AnswerAction<SingleAnswerChoice> kSingleWrong[] = {
    LUMORA_ANSWER_ACTION(SingleAnswerChoice, Option1Wrong),
    LUMORA_ANSWER_ACTION(SingleAnswerChoice, Option2Wrong),
    LUMORA_ANSWER_ACTION(SingleAnswerChoice, Option3Wrong),
    LUMORA_ANSWER_ACTION(SingleAnswerChoice, Option4Wrong),
    LUMORA_ANSWER_ACTION(SingleAnswerChoice, Option5Wrong)};

inline constexpr mirror::AnswerAction<MultiAnswerChoice> kMultiCorrect[] = {
    LUMORA_ANSWER_ACTION(MultiAnswerChoice, Option1Correct),
    LUMORA_ANSWER_ACTION(MultiAnswerChoice, Option2Correct),
    LUMORA_ANSWER_ACTION(MultiAnswerChoice, Option3Correct),
    LUMORA_ANSWER_ACTION(MultiAnswerChoice, Option4Correct),
    LUMORA_ANSWER_ACTION(MultiAnswerChoice, Option5Correct),
    LUMORA_ANSWER_ACTION(MultiAnswerChoice, Option6Correct)};
inline constexpr mirror::AnswerAction<MultiAnswerChoice> kMultiWrong[] = {
    LUMORA_ANSWER_ACTION(MultiAnswerChoice, Option1Wrong),
    LUMORA_ANSWER_ACTION(MultiAnswerChoice, Option2Wrong),
    LUMORA_ANSWER_ACTION(MultiAnswerChoice, Option3Wrong),
    LUMORA_ANSWER_ACTION(MultiAnswerChoice, Option4Wrong),
    LUMORA_ANSWER_ACTION(MultiAnswerChoice, Option5Wrong),
    LUMORA_ANSWER_ACTION(MultiAnswerChoice, Option6Wrong)};

inline constexpr mirror::AnswerAction<YesNoChoice> kYesNoAnswers[] = {
    LUMORA_ANSWER_ACTION(YesNoChoice, YesCorrect), LUMORA_ANSWER_ACTION(YesNoChoice, YesWrong),
    LUMORA_ANSWER_ACTION(YesNoChoice, NoCorrect), LUMORA_ANSWER_ACTION(YesNoChoice, NoWrong)};

}  // namespace lumora
