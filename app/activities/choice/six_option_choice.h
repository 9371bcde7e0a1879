#pragma once

#include <string>
#include <vector>

#include "app/activities/choice/choice_records.h"
#include "app/activities/choice/multi_answer_choice.h"

namespace lumora {

// Six pictures on tiles and an instruction ("Tap all the birds."); the child taps every
// flagged picture, in any order. A scene class names itself and lends its class-wide flags.
class SixOptionChoice : public MultiAnswerRecords<SixOptionActivity> {
 public:
  static constexpr int kOptions = 6;

  std::string bgOption;   // the plain option background
  std::string bgCorrect;  // the found-answer background

  void Describe(engine::Fields& f) override;

 protected:
  SixOptionChoice(std::string sceneName, bool* correct, bool* found)
      : MultiAnswerRecords(std::move(sceneName), kOptions, correct, found) {}

  engine::Routine ShowActivity(int index) override;
  engine::Routine ActivityWin() override;

 private:
  engine::Routine AnswerFocus(engine::GameObject* answer);
};

}  // namespace lumora
