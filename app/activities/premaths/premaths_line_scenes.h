#pragma once

#include <array>

#include "app/activities/lines/line_matcher.h"
#include "app/activities/lines/line_records.h"

namespace lumora {

// The pre-maths scenes where the child joins pictures with lines. Each class holds its name,
// its class-wide flags and its layout; the set range comes from the set table.

// N questions and N answers, question K joined to answer K; both columns shuffled at every
// show and loaded question 1, answer 1, question 2, ...
LineSetup PairsSetup(int pairs);

// PreMaths8 (a shape to the same shape in another colour) and PreMaths10 (a thing to its
// shape): three pairs.
#define LUMORA_PREMATHS_PAIRS(Name, Pairs)                                                     \
  class Name : public LineMatcherOf<LinePairsActivity<Pairs>> {                               \
   public:                                                                                    \
    static constexpr const char* kSceneName = #Name;                                          \
    static inline bool correct = false;                                                       \
    static inline std::array<bool, Pairs> corrects{};                                         \
    static inline std::array<bool, Pairs> objectClicked{};                                    \
    Name()                                                                                    \
        : LineMatcherOf(kSceneName, PairsSetup(Pairs),                                        \
                        {&correct, corrects.data(), objectClicked.data()}) {}                 \
  };

LUMORA_PREMATHS_PAIRS(PreMaths8, 3)
LUMORA_PREMATHS_PAIRS(PreMaths10, 3)
// Four paint drops to the shapes of their colours, later fruits to their colours.
LUMORA_PREMATHS_PAIRS(PreMaths7, 4)

#undef LUMORA_PREMATHS_PAIRS

// One picture at three sizes, joined size to size: the questions are shown at 1.5 and the
// answers at 1, each then times its record's factor; the lines rest before the set's win.
class PreMaths3 : public LineMatcherOf<SizedLinePairsActivity<3>> {
 public:
  static constexpr const char* kSceneName = "PreMaths3";
  static inline bool correct = false;
  static inline std::array<bool, 3> corrects{};
  static inline std::array<bool, 3> objectClicked{};
  PreMaths3();
};

// From a paint drop to the one thing of its colour among three. A line may begin on any
// picture; the question keeps its place, the three targets are shuffled. A finished line locks
// all four pictures; the confetti bursts over the question.
class PreMaths5 : public LineMatcherOf<LineTargetActivity> {
 public:
  static constexpr const char* kSceneName = "PreMaths5";
  static inline bool correct = false;
  static inline bool objectClicked = false;
  PreMaths5();
};

}  // namespace lumora
