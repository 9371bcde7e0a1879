#pragma once

#include <array>

#include "app/activities/lines/line_matcher.h"
#include "app/activities/lines/line_records.h"

namespace lumora {

// Time4: three analog clocks joined by lines to the three digital times they show. Questions
// and answers are shuffled in their columns at every show; a set ID outside the ten plays the
// first set. Its win waits a second after the chime before the praise.
class Time4 : public LineMatcherOf<LinePairsActivity<3>> {
 public:
  static constexpr const char* kSceneName = "Time4";
  static inline bool correct = false;
  static inline std::array<bool, 3> corrects{};
  static inline std::array<bool, 3> objectClicked{};
  Time4();

 protected:
  engine::Routine ActivityWin() override;
};

}  // namespace lumora
