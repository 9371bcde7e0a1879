#include "app/activities/bodyparts/body_parts_lines.h"

#include "app/activities/lines/line_setups.h"
#include "app/activities/matching/matching_scenes.h"

namespace lumora {

namespace {

LineSetup OnePartSetup(const char* labelField = "") {
  LineSetup s = SlowPraiseSetup(MatchingOneLineSetup());
  s.labelField = labelField;
  return s;
}

LineSetup TwoPartsSetup() {
  LineSetup s = PairsSetup(2);
  s.backdropKeyField = "bgAnswer";
  s.backdropFields = {"answer1Bg", "answer2Bg"};
  s.chimeWait = 1;
  s.restLinesAtSetWin = true;
  return s;
}

}  // namespace

BodyParts1::BodyParts1()
    : LineMatcherOf(kSceneName, OnePartSetup("bodyPartsLabel"),
                    {nullptr, &correct1, &object1Clicked}) {
  range.outOfRange = OutOfRangeSet::kFirst;
}

BodyParts7::BodyParts7()
    : LineMatcherOf(kSceneName, OnePartSetup(), {nullptr, &correct1, &object1Clicked}) {
  range.outOfRange = OutOfRangeSet::kFirst;
}

BodyParts13::BodyParts13()
    : LineMatcherOf(kSceneName, TwoPartsSetup(),
                    {&correct, corrects.data(), objectClicked.data()}) {}

}  // namespace lumora
