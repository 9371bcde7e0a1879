#pragma once

#include <string>
#include <vector>

#include "app/activities/common/record_activity.h"
#include "app/activities/maths/maths_choice_records.h"
#include "app/activities/maths/maths_frame.h"

namespace lumora {

// A sum or difference in pictures and three options below it: the child taps the option
// that completes it. One mechanic for every maths option choice, configured by scene data:
// the show's rows (which picture goes where, in which order, skipped or tinted how, and when
// each option takes its shuffled place), what a right answer fills (the answer box, or the
// blank operand), and the maths frame's board lists and confetti place.
//
// A right answer, tapped or replayed, fills, and raises the per-instance `correct`; the next
// frame with the instruction panel closed lowers it and starts the win, so a replay that came
// while the panel was open wins once it closes. From the right answer until the next activity
// waits, no further right answer is taken; wrong taps still sound, shake and send.
class MathsChoice : public RecordActivity<ActivityBase, MathsActivity> {
 public:
  engine::GameObject* question1 = nullptr;  // the operands, either of which may be the blank
  engine::GameObject* question2 = nullptr;
  engine::GameObject* answerBg = nullptr;  // the answer box, where the program has one
  engine::GameObject* answer = nullptr;
  engine::GameObject* option1Bg = nullptr;
  engine::GameObject* option1 = nullptr;
  engine::GameObject* option2Bg = nullptr;
  engine::GameObject* option2 = nullptr;
  engine::GameObject* option3Bg = nullptr;
  engine::GameObject* option3 = nullptr;
  std::vector<engine::Vec3> optionPos;  // scaled once, shuffled for every activity
  bool backgroundsMove = false;         // an option's background goes with it to its place
  // What a right answer fills: the blank operand takes the option's picture, or (unset) the
  // answer box takes the option's picture and its background's.
  bool fillsBlank = false;
  std::vector<MathsRow> rows;  // the show's pictures, in load order
  MathsFrame frame;

  // A right answer is pending: raised by a right answer, lowered when its win starts.
  bool correct = false;

  void Describe(engine::Fields& f) override;

  // Replayed answers (the mirroring receiver calls these); they send nothing. A replayed right
  // answer is trusted.
  void Option1Correct() { Answer(ActivityRound::Origin::kReplay, 0, true); }
  void Option2Correct() { Answer(ActivityRound::Origin::kReplay, 1, true); }
  void Option3Correct() { Answer(ActivityRound::Origin::kReplay, 2, true); }
  void Option1Wrong() { Answer(ActivityRound::Origin::kReplay, 0, false); }
  void Option2Wrong() { Answer(ActivityRound::Origin::kReplay, 1, false); }
  void Option3Wrong() { Answer(ActivityRound::Origin::kReplay, 2, false); }

  // The operand that is blank in an activity: the first if flagged, else the second if
  // flagged, else none.
  engine::GameObject* BlankOf(const Activity& activity) const;

 protected:
  explicit MathsChoice(std::string sceneName);

  void Start() override;
  void Update() override;
  engine::Routine ShowActivity(int index) override;

 private:
  void Answer(ActivityRound::Origin origin, int index, bool right);
  void Right(int index);
  void FillWith(int index);
  engine::Routine ShowRow(const MathsRow& row, const Activity& activity);
  engine::Routine ActivityWin();
  engine::GameObject* Option(int index) const;
  engine::GameObject* Background(int index) const;
  std::vector<engine::GameObject*> Options() const { return {option1, option2, option3}; }
  bool InstructionPanelOpen() const;
};

}  // namespace lumora
