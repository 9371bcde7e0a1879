/*
 * Sets up the two clock scenes by handing LineMatcherOf a layout and pointers to the class's
 * static flags. The null gate makes input pause while every line is joined.
 */
#include "app/activities/matching/clock_line_scenes.h"

#include "app/activities/lines/line_setups.h"
#include "app/activities/matching/matching_scenes.h"

namespace lumora {

namespace {

LineSetup OneClockSetup() {
  LineSetup s = TargetsSetup({"question", "answer", "option1", "option2"});
  // Indices of option1 and option2 in the list above.
  s.alsoStartLine1 = {2, 3};
  return SlowPraiseSetup(std::move(s));
}

}  // namespace

Time3::Time3() : LineMatcherOf(kSceneName, OneClockSetup(), {nullptr, &correct1, &object1Clicked}) {
  range.outOfRange = OutOfRangeSet::kFirst;
}

Time4::Time4()
    : LineMatcherOf(kSceneName, SlowPraiseSetup(PairsSetup(3)),
                    {nullptr, corrects.data(), objectClicked.data()}) {
  range.outOfRange = OutOfRangeSet::kFirst;
}

}  // namespace lumora
