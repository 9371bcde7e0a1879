/*
 * Adjusts line layouts for the matching scenes, each function taking or building a setup and
 * returning the changed copy.
 */
#include "app/activities/matching/matching_scenes.h"

namespace lumora {

LineSetup MatchingSetup(LineSetup s) {
  s.shakeWrongDrop = true;
  s.chimeWait = 0.5;
  s.restLinesAtSetWin = true;
  return s;
}

LineSetup SlowPraiseSetup(LineSetup s) {
  s = MatchingSetup(std::move(s));
  // Must follow MatchingSetup, which writes 0.5 here.
  s.chimeWait = 1;
  return s;
}

LineSetup MatchingOneLineSetup() {
  LineSetup s = TargetsSetup({"question", "answer", "option"});
  s.alsoStartLine1 = {2};
  return s;
}

}  // namespace lumora
