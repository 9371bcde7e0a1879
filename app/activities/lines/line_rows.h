#pragma once

#include <cstddef>

#include "app/activities/lines/line_matcher.h"
#include "app/mirror/answer_rows.h"
#include "app/mirror/message_receiver.h"

namespace lumora {

// The replay handlers of the line mechanic, numbered lists in order.
inline constexpr mirror::AnswerAction<LineMatcher> kLineEnds[] = {
    LUMORA_ANSWER_ACTION(LineMatcher, Line1End), LUMORA_ANSWER_ACTION(LineMatcher, Line2End),
    LUMORA_ANSWER_ACTION(LineMatcher, Line3End), LUMORA_ANSWER_ACTION(LineMatcher, Line4End)};
inline constexpr mirror::AnswerAction<LineMatcher> kLineDiscards[] = {
    LUMORA_ANSWER_ACTION(LineMatcher, Line1Discard),
    LUMORA_ANSWER_ACTION(LineMatcher, Line2Discard),
    LUMORA_ANSWER_ACTION(LineMatcher, Line3Discard),
    LUMORA_ANSWER_ACTION(LineMatcher, Line4Discard)};
inline constexpr mirror::AnswerAction<LineMatcher> kLineResets[] = {
    LUMORA_ANSWER_ACTION(LineMatcher, Line1Reset), LUMORA_ANSWER_ACTION(LineMatcher, Line2Reset),
    LUMORA_ANSWER_ACTION(LineMatcher, Line3Reset), LUMORA_ANSWER_ACTION(LineMatcher, Line4Reset)};
inline constexpr mirror::PointAction<LineMatcher> kLineStarts[] = {
    LUMORA_POINT_ACTION(LineMatcher, Line1Start), LUMORA_POINT_ACTION(LineMatcher, Line2Start),
    LUMORA_POINT_ACTION(LineMatcher, Line3Start), LUMORA_POINT_ACTION(LineMatcher, Line4Start)};
inline constexpr mirror::PointAction<LineMatcher> kLineDraws[] = {
    LUMORA_POINT_ACTION(LineMatcher, Line1Draw), LUMORA_POINT_ACTION(LineMatcher, Line2Draw),
    LUMORA_POINT_ACTION(LineMatcher, Line3Draw), LUMORA_POINT_ACTION(LineMatcher, Line4Draw)};

// The rows of line scene classes with `lines` lines each: the End, Discard and Reset rows, and
// the Start and Draw prefixes, a class's prefixes after those already added.
template <class... Scenes>
void AddLineRows(MessageReceiver& r, std::size_t lines) {
  mirror::AddNumbered<Scenes...>(r, lines, kLineEnds, kLineDiscards, kLineResets);
  (mirror::AddLinePrefixes<Scenes>(r, lines, kLineStarts, kLineDraws), ...);
}

}  // namespace lumora
