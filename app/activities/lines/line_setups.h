#pragma once

#include "app/activities/lines/line_matcher.h"

namespace lumora {

// The layouts most line scenes share.

// N pairs, the first of pair K joined to the second of pair K: items <first>1..N, then
// <second>1..N; two place lists, both shuffled at every show; loaded first 1, second 1,
// first 2, ...
LineSetup PairsSetup(int pairs, const char* first = "question", const char* second = "answer",
                     const char* firstPlaces = "optionPosQues",
                     const char* secondPlaces = "optionPosAns");

// One line and its targets: the question keeps its scene place, the answer and the other
// targets take the shuffled places of `places`, in item order after the question.
LineSetup TargetsSetup(std::vector<std::string> itemFields, const char* places = "optionPos");

}  // namespace lumora
