#pragma once

#include <cstddef>

#include "app/activities/lines/line_matcher.h"
#include "app/mirror/answer_rows.h"
#include "app/mirror/message_receiver.h"

namespace lumora {

// The replay handlers of the line mechanic, numbered lists in order.
inline constexpr mirror::AnswerAction<LineMatcher> kLineEnds[] = {
    LUMORA_ANSWER_ACTIONS(4, LineMatcher, Line, End)};
inline constexpr mirror::AnswerAction<LineMatcher> kLineDiscards[] = {
    LUMORA_ANSWER_ACTIONS(4, LineMatcher, Line, Discard)};
inline constexpr mirror::AnswerAction<LineMatcher> kLineResets[] = {
    LUMORA_ANSWER_ACTIONS(4, LineMatcher, Line, Reset)};
inline constexpr mirror::PointAction<LineMatcher> kLineStarts[] = {
    LUMORA_POINT_ACTIONS(4, LineMatcher, Line, Start)};
inline constexpr mirror::PointAction<LineMatcher> kLineDraws[] = {
    LUMORA_POINT_ACTIONS(4, LineMatcher, Line, Draw)};

// The rows of line scene classes with `lines` lines each: the End, Discard and Reset rows, and
// the Start and Draw prefixes, a class's prefixes after those already added.
template <class... Scenes>
void AddLineRows(MessageReceiver& r, std::size_t lines) {
  mirror::AddNumbered<Scenes...>(r, lines, kLineEnds, kLineDiscards, kLineResets);
  (mirror::AddLinePrefixes<Scenes>(r, lines, kLineStarts, kLineDraws), ...);
}

}  // namespace lumora
