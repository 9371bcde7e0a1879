/*
 * Configures the line matcher for three sums and their results, and ends each win with the maths
 * frame's celebration followed by EndWin. The setup's lists refer to one another by position, so
 * inserting or reordering a field changes what the loads point at.
 */
#include "app/activities/maths/maths_line_scenes.h"

#include <utility>

#include "app/activities/lines/line_setups.h"

namespace lumora {

namespace {

// The three sums and their results as line pairs, with the pictures that lie on them.
LineSetup SumsSetup() {
  LineSetup s = PairsSetup(3);
  s.pictureFields = {"answer1Bg", "answer2Bg", "answer3Bg", "operator1", "operator2", "operator3"};
  s.keyFields = {"bgQuesAns", "symbolOperator"};
  // Pictures index pictureFields and keyField indexes keyFields: bgQuesAns goes on entries 0 to 2,
  // symbolOperator on 3 to 5.
  s.loads = {{.item = 3, .pictures = {0, 1, 2}, .keyField = 0},
             {.item = 0, .pictures = {3, 4, 5}, .keyField = 1}};
  for (int k = 0; k < 3; ++k) {
    const std::string n = std::to_string(k + 1);
    // Taken before the insert, so it is 6, 9 and 12 for the three sums. For k = 1 the operands are
    // pictures 9 and 10, and the result is 11 on item 4.
    const int first = static_cast<int>(s.pictureFields.size());
    s.pictureFields.insert(s.pictureFields.end(),
                           {"question" + n + "a", "question" + n + "b", "answer" + n + "a"});
    s.loads.push_back({.item = k, .list = 0, .entry = k, .pictures = {first}});
    s.loads.push_back({.item = k, .list = 0, .entry = k, .pictures = {first + 1}});
    s.loads.push_back({.item = 3 + k, .list = 1, .entry = k, .pictures = {first + 2}});
  }
  s.placeBeforeLoads = true;
  s.shakeWrongDrop = true;
  s.restLinesAtSetWin = true;
  return s;
}

}  // namespace

void MathsLinesActivity::Describe(engine::Fields& f) {
  // Three keys to a sum: for k = 1, question2a, question2b and answer2 are keys 3, 4 and 5.
  for (std::size_t k = 0; k < 3; ++k) {
    const std::string n = std::to_string(k + 1);
    f.Field("question" + n + "a", keys[3 * k])
        .Field("question" + n + "b", keys[3 * k + 1])
        .Field("answer" + n, keys[3 * k + 2]);
  }
  f.Field("instruction", instruction);
}

MathsLines::MathsLines(std::string sceneName, LineFlags flags)
    : LineMatcherOf(std::move(sceneName), SumsSetup(), flags) {
  range.outOfRange = MathsFrame::kOutOfRange;
}

void MathsLines::Describe(engine::Fields& f) {
  LineMatcherOf::Describe(f);
  frame.DescribeWin(f);
}

engine::Routine MathsLines::ActivityWin() {
  co_await frame.Celebrate(*this, currentActivity);
  EndWin();
}

}  // namespace lumora
