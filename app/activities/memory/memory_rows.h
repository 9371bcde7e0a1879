#pragma once

#include "app/activities/memory/memory_card_game.h"
#include "app/mirror/answer_rows.h"

namespace lumora {

// The replay handlers of the memory cards, numbered lists in order.
inline constexpr mirror::AnswerAction<MemoryCardGame> kQuestionCards[] = {
    LUMORA_ANSWER_ACTIONS(4, MemoryCardGame, Question, Selected)};
inline constexpr mirror::AnswerAction<MemoryCardGame> kAnswerCards[] = {
    LUMORA_ANSWER_ACTIONS(4, MemoryCardGame, Answer, Selected)};

}  // namespace lumora
