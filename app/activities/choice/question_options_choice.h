#pragma once

#include <string>
#include <vector>

#include "app/activities/choice/choice_records.h"
#include "app/activities/choice/multi_answer_choice.h"

namespace lumora {

// A question picture with four options ("Who gives us milk?"); the child taps every option
// that answers it. A scene class names itself, says when running speech stops, and lends its
// class-wide flags.
class QuestionOptionsChoice : public MultiAnswerRecords<QuestionOptionsActivity> {
 public:
  static constexpr int kOptions = 4;

  engine::GameObject* question = nullptr;  // the question picture
  std::string finalBgSprite;               // the found-answer background

  void Describe(engine::Fields& f) override;

 protected:
  // stopsSpeechOnShow: running speech stops when each display starts, otherwise when each win
  // starts.
  QuestionOptionsChoice(std::string sceneName, bool stopsSpeechOnShow, bool* correct, bool* found)
      : MultiAnswerRecords(std::move(sceneName), kOptions, correct, found),
        stopsSpeechOnShow_(stopsSpeechOnShow) {}

  engine::Routine ShowActivity(int index) override;
  engine::Routine ActivityWin() override;

 private:
  bool stopsSpeechOnShow_;
};

}  // namespace lumora
