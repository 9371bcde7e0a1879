#pragma once

#include <array>

#include "app/activities/lines/line_matcher.h"
#include "app/activities/lines/line_records.h"

namespace lumora {

// The clock scenes where the child joins an analog clock to its digital time by a line. A set
// ID outside a scene's range plays its first set; a wrong drop shakes what it ended on, and a
// win waits a second after its chime before the praise.

// Time3: one clock, its time and two other times; a line may begin on any of the four, and
// only the clock with its time is right.
class Time3 : public LineMatcherOf<LineTargetActivity> {
 public:
  static constexpr const char* kSceneName = "Time3";
  static inline bool correct1 = false;
  static inline bool object1Clicked = false;
  Time3();
};

// Time4: three clocks and their three times, each shuffled in its column at every show.
class Time4 : public LineMatcherOf<LinePairsActivity<3>> {
 public:
  static constexpr const char* kSceneName = "Time4";
  static inline std::array<bool, 3> corrects{};
  static inline std::array<bool, 3> objectClicked{};
  Time4();
};

}  // namespace lumora
