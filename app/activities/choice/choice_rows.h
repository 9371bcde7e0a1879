#pragma once

#include "app/activities/choice/multi_answer_choice.h"
#include "app/activities/choice/tap_choice.h"
#include "app/activities/choice/yes_no_choice.h"
#include "app/mirror/answer_rows.h"

namespace lumora {

// The replay handlers of the choice mechanics, numbered lists in order.

// Every tap choice with numbered options (the maths choice among them).
inline constexpr mirror::AnswerAction<TapChoice> kTapCorrect[] = {
    LUMORA_ANSWER_ACTIONS(5, TapChoice, Option, Correct)};
inline constexpr mirror::AnswerAction<TapChoice> kTapWrong[] = {
    LUMORA_ANSWER_ACTIONS(5, TapChoice, Option, Wrong)};

inline constexpr mirror::AnswerAction<MultiAnswerChoice> kMultiCorrect[] = {
    LUMORA_ANSWER_ACTIONS(6, MultiAnswerChoice, Option, Correct)};
inline constexpr mirror::AnswerAction<MultiAnswerChoice> kMultiWrong[] = {
    LUMORA_ANSWER_ACTIONS(6, MultiAnswerChoice, Option, Wrong)};

inline constexpr mirror::AnswerAction<YesNoChoice> kYesNoAnswers[] = {
    LUMORA_ANSWER_ACTION(YesNoChoice, YesCorrect), LUMORA_ANSWER_ACTION(YesNoChoice, YesWrong),
    LUMORA_ANSWER_ACTION(YesNoChoice, NoCorrect), LUMORA_ANSWER_ACTION(YesNoChoice, NoWrong)};

}  // namespace lumora
