#include "app/activities/matching/clock_line_scenes.h"

#include "app/activities/premaths/premaths_line_scenes.h"

namespace lumora {

Time4::Time4()
    : LineMatcherOf(kSceneName, PairsSetup(3), {&correct, corrects.data(), objectClicked.data()}) {
  range.outOfRange = OutOfRangeSet::kFirst;
}

engine::Routine Time4::ActivityWin() {
  ShowConfetti({0, 0, 0});
  StopSpeech();
  PlayActivityWinAudio();
  co_await engine::Seconds(1);
  ActivityDoneAudio(currentActivity);
  co_await engine::Seconds(0.25);
  SetFadingListState(items, 0);
  co_await engine::Seconds(0.25);
  if (currentActivity + 1 >= ActivityCount()) RestLines();
  NextActivity();
}

}  // namespace lumora
