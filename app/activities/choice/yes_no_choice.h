#pragma once

#include <string>

#include "app/activities/choice/choice_records.h"
#include "app/activities/choice/tap_choice.h"

namespace lumora {

// A picture and a question about it ("Can it fly?"), answered with the Yes or the No button;
// one tap on the right button wins the activity, a wrong one shakes and sounds. A tap choice of
// two options that keep their scene pictures, with a card under the question; the right
// button fades with the rest at the win. A scene class names itself and lends its class-wide
// answer flag.
class YesNoChoice : public ChoiceRecords<TapChoice, YesNoActivity> {
 public:
  // The two options. The mechanic's questionText shows the question while the activity runs,
  // and its questionBoard, the card under the question picture, comes and goes with the
  // picture, so no empty card is left between two questions.
  engine::GameObject*& yes = option1;  // the Yes button, named "Yes"
  engine::GameObject*& no = option2;   // the No button, named "No"

  void Describe(engine::Fields& f) override;

  // Replayed answers (the mirroring receiver calls these). They send nothing: a resend would
  // bounce between the two devices. A replayed right answer is trusted.
  void YesCorrect() { Option1Correct(); }
  void NoCorrect() { Option2Correct(); }
  void YesWrong() { Option1Wrong(); }
  void NoWrong() { Option2Wrong(); }

 protected:
  // `correct` is the scene class's answer flag: local taps are ignored while it is set.
  YesNoChoice(std::string sceneName, bool* correct);
};

}  // namespace lumora
