#include "app/activities/premaths/premaths_line_scenes.h"

namespace lumora {

namespace {

LineSetup SizesSetup() {
  LineSetup s = PairsSetup(3);
  s.showScales = {{1.5f, 1.5f, 1}, {1.5f, 1.5f, 1}, {1.5f, 1.5f, 1},
                  {1, 1, 1},       {1, 1, 1},       {1, 1, 1}};
  s.restLinesAtSetWin = true;
  return s;
}

LineSetup TargetSetup() {
  LineSetup s = TargetsSetup({"question", "answer", "option1", "option2"});
  s.start = LineStartRule::kAnyObject;
  s.finishLocksAllItems = true;
  s.confettiAtItem = 0;
  return s;
}

}  // namespace

PreMaths3::PreMaths3()
    : LineMatcherOf(kSceneName, SizesSetup(), {&correct, corrects.data(), objectClicked.data()}) {}

// The line's right flag is the scene's gate: input pauses from the join to the win check.
PreMaths5::PreMaths5()
    : LineMatcherOf(kSceneName, TargetSetup(), {&correct, &correct, &objectClicked}) {}

}  // namespace lumora
