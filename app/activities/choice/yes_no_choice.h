#pragma once

#include <string>
#include <vector>

#include "app/activities/choice/choice_records.h"
#include "app/activities/common/record_activity.h"

namespace lumora::engine {
class Text;
}

namespace lumora {

// A picture and a question about it ("Can it fly?"), answered with the Yes or the No button;
// one tap on the right button wins the activity, a wrong one shakes and sounds. A scene class
// names itself and lends its class-wide answer flag.
class YesNoChoice : public RecordActivity<ActivityBase, YesNoActivity> {
 public:
  engine::GameObject* question = nullptr;  // the question picture
  engine::GameObject* yes = nullptr;       // the Yes button, named "Yes"
  engine::GameObject* no = nullptr;        // the No button, named "No"
  engine::Text* questionText = nullptr;    // the question, shown while the activity runs
  // The card under the question picture: it comes and goes with the picture, so no empty card
  // is left between two questions.
  engine::GameObject* questionBoard = nullptr;

  void Describe(engine::Fields& f) override;

  // Replayed answers (the mirroring receiver calls these). They send nothing: a resend would
  // bounce between the two devices. A replayed right answer is trusted.
  void YesCorrect() { Answer(ActivityRound::Origin::kReplay, yes, true); }
  void NoCorrect() { Answer(ActivityRound::Origin::kReplay, no, true); }
  void YesWrong() { Answer(ActivityRound::Origin::kReplay, yes, false); }
  void NoWrong() { Answer(ActivityRound::Origin::kReplay, no, false); }

 protected:
  // `correct` is the scene class's answer flag: local taps are ignored while it is set.
  YesNoChoice(std::string sceneName, bool* correct);

  void Start() override;
  void Update() override;
  engine::Routine ShowActivity(int index) override;

 private:
  void Answer(ActivityRound::Origin origin, engine::GameObject* button, bool right);
  engine::Routine ActivityWin();

  bool* correct_;
};

}  // namespace lumora
