#pragma once

#include <string>
#include <vector>

#include "app/activities/choice/tap_choice.h"
#include "app/activities/maths/maths_choice_records.h"
#include "app/activities/maths/maths_frame.h"

namespace lumora {

// A sum or difference in pictures and three options below it: the child taps the option
// that completes it. A tap choice on the maths frame, configured by scene data: the show's
// rows (which picture goes where, in which order, skipped or tinted how, and when each option
// takes its shuffled place), what a right answer fills (the answer box, or the blank operand),
// and the maths frame's board lists and confetti place.
//
// Taps are taken from the moment the options' colliders go on. A right answer, tapped or
// replayed, fills, and raises the per-instance `correct`; the next frame with the instruction
// panel closed lowers it and starts the win, so a replay that came while the panel was open
// wins once it closes. From the right answer until the next activity waits, no further right
// answer is taken; wrong taps still sound, shake and send.
class MathsChoice : public ChoiceRecords<TapChoice, MathsActivity> {
 public:
  engine::GameObject* question1 = nullptr;  // the operands, either of which may be the blank
  engine::GameObject* question2 = nullptr;
  engine::GameObject* answerBg = nullptr;  // the answer box, where the program has one
  engine::GameObject* answer = nullptr;
  // option1 ... option3 and option1Bg ... option3Bg are the options; optionPos is scaled once
  // and shuffled for every activity.
  bool backgroundsMove = false;  // an option's background goes with it to its place
  // What a right answer fills: the blank operand takes the option's picture, or (unset) the
  // answer box takes the option's picture and its background's.
  bool fillsBlank = false;
  std::vector<MathsRow> rows;  // the show's pictures, in load order
  MathsFrame frame;

  // A right answer is pending: raised by a right answer, lowered when its win starts.
  bool correct = false;

  void Describe(engine::Fields& f) override;

  // The operand that is blank in an activity: the first if flagged, else the second if
  // flagged, else none.
  engine::GameObject* BlankOf(const Activity& activity) const;

 protected:
  explicit MathsChoice(std::string sceneName);

  void Start() override;
  engine::Routine ShowPictures(int index) override;
  void ShowRight(int k) override;
  engine::Routine ActivityWin() override;

 private:
  engine::Routine ShowRow(const MathsRow& row, const Activity& activity);
};

}  // namespace lumora
