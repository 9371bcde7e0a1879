/*
 * Builds the layout tables that the line-joining scenes pass to their matcher. Items are known by
 * their index in itemFields, so lineItems, loads and showScales must all follow that list's order.
 */
#include "app/activities/premaths/premaths_line_scenes.h"

namespace lumora {

LineSetup PairsSetup(int pairs) {
  LineSetup s;
  for (int k = 1; k <= pairs; ++k) s.itemFields.push_back("question" + std::to_string(k));
  for (int k = 1; k <= pairs; ++k) s.itemFields.push_back("answer" + std::to_string(k));
  // Questions take the first indices and answers follow: with three pairs, question 2 is item 1
  // and answer 2 is item 4. A load gives the item, its place list and an entry number.
  for (int k = 0; k < pairs; ++k) {
    s.lineItems.emplace_back(k, pairs + k);
    s.loads.push_back({k, 0, k});
    s.loads.push_back({pairs + k, 1, k});
  }
  s.placeLists = {"optionPosQues", "optionPosAns"};
  return s;
}

namespace {

LineSetup SizesSetup() {
  LineSetup s = PairsSetup(3);
  s.showScales = {{1.5f, 1.5f, 1}, {1.5f, 1.5f, 1}, {1.5f, 1.5f, 1},
                  {1, 1, 1},       {1, 1, 1},       {1, 1, 1}};
  s.restLinesAtSetWin = true;
  return s;
}

LineSetup TargetSetup() {
  LineSetup s;
  s.itemFields = {"question", "answer", "option1", "option2"};
  s.lineItems = {{0, 1}};
  s.placeLists = {"optionPos"};
  // The -1 names no place list, so the question stays put.
  s.loads = {{0, -1, 0}, {1, 0, 0}, {2, 0, 1}, {3, 0, 2}};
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
