#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "app/activities/lines/line_matcher.h"
#include "app/activities/maths/maths_frame.h"
#include "engine/core/fields.h"

namespace lumora {

// One activity of the sums joined by lines: the two operands of each of three sums and its
// result, as picture keys, then the instruction.
struct MathsLinesActivity {
  // question1a, question1b, answer1, question2a, ..., answer3: the order they load in.
  std::array<std::string, 9> keys;
  std::string instruction;

  const std::string& Key(int step) const { return keys[static_cast<std::size_t>(step)]; }
  void Describe(engine::Fields& f);
};

// The maths scenes where the child joins each of three sums to its result with a line, on the
// line matcher. A sum is a container ("Question1".."Question3") holding its background, its two
// operands and the sign; a result is a container ("Answer1".."Answer3") holding its tile and
// its number. Only the containers are placed, scaled and hit: their pictures lie on them.
// The show loads eleven pictures one after another: the result tiles (the scene's
// "bgQuesAns"), the signs ("symbolOperator"), then each sum's operands and its result. A wrong
// drop shakes what it ended on. The win is the maths frame's, and the lines rest before the
// set's win.
class MathsLines : public LineMatcherOf<MathsLinesActivity> {
 public:
  MathsFrame frame;

  void Describe(engine::Fields& f) override;

 protected:
  MathsLines(std::string sceneName, LineFlags flags);

  engine::Routine ActivityWin() override;
};

// Each class holds its own class-wide answer flags (three right flags, three drawing flags).
#define LUMORA_MATHS_LINES(Name)                                                        \
  class Name : public MathsLines {                                                      \
   public:                                                                              \
    static constexpr const char* kSceneName = #Name;                                    \
    static inline std::array<bool, 3> correct{};                                        \
    static inline std::array<bool, 3> objectClicked{};                                  \
    Name() : MathsLines(kSceneName, {nullptr, correct.data(), objectClicked.data()}) {} \
  };

LUMORA_MATHS_LINES(MathsAddition4)
LUMORA_MATHS_LINES(MathsSubtraction4)
LUMORA_MATHS_LINES(MathsAddition7)
LUMORA_MATHS_LINES(MathsSubtraction7)
LUMORA_MATHS_LINES(MathsAddition10)
LUMORA_MATHS_LINES(MathsSubtraction10)

#undef LUMORA_MATHS_LINES

}  // namespace lumora
