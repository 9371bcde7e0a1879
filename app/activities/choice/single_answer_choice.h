#pragma once

#include <string>
#include <vector>

#include "app/activities/choice/choice_records.h"
#include "app/activities/common/activity_base.h"

namespace lumora::engine {
class Text;
}

namespace lumora {

// Three pictures and an instruction; the first tap on a right picture wins the activity, a
// wrong one shakes and sounds. A right picture moves to the middle as its background turns
// green, the others fade. A scene class names itself and lends its class-wide answer flag.
//
// Taps are taken from the end of the display (0.25 s after the pictures can be hit) until the
// win; a tap in between is ignored and the child taps again.
//
// Settings in scene data: an empty `bgOption` leaves the backgrounds without a picture (only a
// right answer's shows `bgCorrect`); `question` shows the record's question picture above the
// options, loaded first; `questionText` repeats the instruction until the win; with
// `rightStaysInView` a right option stays on its slot while the question fades back in, in
// place of gliding to its focus and fading; `replaySoundsFirst` plays a replayed wrong answer's
// clip before its shake.
class SingleAnswerChoice : public ActivityBase {
 public:
  using Activity = SingleAnswerActivity;

  engine::GameObject* question = nullptr;
  engine::GameObject* option1Bg = nullptr;
  engine::GameObject* option1 = nullptr;
  engine::GameObject* option2Bg = nullptr;
  engine::GameObject* option2 = nullptr;
  engine::GameObject* option3Bg = nullptr;
  engine::GameObject* option3 = nullptr;
  std::string bgOption;
  std::string bgCorrect;
  std::vector<engine::Vec3> optionPos;
  engine::Text* questionText = nullptr;
  bool rightStaysInView = false;
  bool replaySoundsFirst = false;
  engine::SpritePtr finalBg;
  ActivitySets<Activity> sets;
  std::vector<Activity> _activities;  // the set being played; empty for an ID out of range

  void Describe(engine::Fields& f) override;
  int ActivityCount() const override { return static_cast<int>(_activities.size()); }
  int SetsWithActivities() const override { return sets.Filled(); }

  // Replayed answers (the mirroring receiver calls these); they send nothing. A replayed right
  // answer is trusted.
  void Option1Correct() { Answer(ActivityRound::Origin::kReplay, 0, true); }
  void Option2Correct() { Answer(ActivityRound::Origin::kReplay, 1, true); }
  void Option3Correct() { Answer(ActivityRound::Origin::kReplay, 2, true); }
  void Option1Wrong() { Answer(ActivityRound::Origin::kReplay, 0, false); }
  void Option2Wrong() { Answer(ActivityRound::Origin::kReplay, 1, false); }
  void Option3Wrong() { Answer(ActivityRound::Origin::kReplay, 2, false); }

 protected:
  // `correct` is the scene class's answer flag: set from the start of a display to its end, and
  // from a win to the next display's end.
  SingleAnswerChoice(std::string sceneName, bool* correct);

  // Writes a debug line every frame while the scene runs without a mirroring component.
  bool logsMissingMirror = false;

  void Start() override;
  void Update() override;
  void ChooseActivities(int setIndex) override { _activities = sets.Choose(setIndex); }
  std::string InstructionOf(int index) const override;
  engine::Routine ShowActivity(int index) override;

 private:
  void Answer(ActivityRound::Origin origin, int index, bool right);
  void Win(int index);
  engine::Routine ActivityWin();
  engine::Routine AnswerFocus(engine::GameObject* picture);
  void ShowQuestionText(bool on);
  engine::GameObject* Picture(int index) const;
  engine::GameObject* Background(int index) const;
  std::vector<engine::GameObject*> Pictures() const { return {option1, option2, option3}; }
  std::vector<engine::GameObject*> Backgrounds() const { return {option1Bg, option2Bg, option3Bg}; }

  bool* correct_;
};

// A scene class of this mechanic: its name and its own class-wide answer flag.
#define LUMORA_SINGLE_ANSWER_SCENE(Name)                 \
  class Name : public SingleAnswerChoice {               \
   public:                                               \
    static constexpr const char* kSceneName = #Name;     \
    static inline bool correct = false;                  \
    Name() : SingleAnswerChoice(kSceneName, &correct) {} \
  };

}  // namespace lumora
