#pragma once

#include "app/activities/memory/memory_card_game.h"
#include "app/mirror/answer_rows.h"

namespace lumora {

// The replay handlers of the memory cards, numbered lists in order.
inline constexpr mirror::AnswerAction<MemoryCardGame> kQuestionCards[] = {
    LUMORA_ANSWER_ACTION(MemoryCardGame, Question1Selected),
    LUMORA_ANSWER_ACTION(MemoryCardGame, Question2Selected),
    LUMORA_ANSWER_ACTION(MemoryCardGame, Question3Selected),
    LUMORA_ANSWER_ACTION(MemoryCardGame, Question4Selected)};
inline constexpr mirror::AnswerAction<MemoryCardGame> kAnswerCards[] = {
    LUMORA_ANSWER_ACTION(MemoryCardGame, Answer1Selected),
    LUMORA_ANSWER_ACTION(MemoryCardGame, Answer2Selected),
    LUMORA_ANSWER_ACTION(MemoryCardGame, Answer3Selected),
    LUMORA_ANSWER_ACTION(MemoryCardGame, Answer4Selected)};

}  // namespace lumora
