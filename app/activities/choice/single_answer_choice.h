#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/activities/common/activity_base.h"
#include "app/activities/common/record_activity.h"

namespace lumora::engine {
class Text;
}

namespace lumora {

// Two to five option pictures and an instruction, with an optional question picture above
// them (on a background of its own when the layout says so); the first tap on a right option wins
// the activity, a wrong one shakes and sounds. The right option shows the right-answer picture (on
// its background, or on the option itself), moves to its focus place and fades; the question, the
// backgrounds and the other options fade at once. Options may stand on backgrounds and may be drawn
// at the size factors their record gives. A scene class names itself, lends its class-wide answer
// flag and gives its layout.
//
// Taps are taken from the end of the display (0.25 s after the pictures can be hit) until the
// win; a tap in between is ignored and the child taps again.
//
// Settings in scene data: an empty `bgOption` leaves the backgrounds without a picture (only a
// right answer's shows `bgCorrect`); `questionText` repeats the instruction until the win; with
// `rightStaysInView` a right option stays on its slot while the question fades back in, in
// place of gliding to its focus and fading; `replaySoundsFirst` plays a replayed wrong answer's
// clip before its shake; `praiseDelay` waits between the win chime and the praise, and
// `confettiAt` places the win's confetti; `focusStaysShown` fades a right option back in at its
// focus, where it stays until the next display places it, and `focusMovesOut` then sends it
// on to its mover's far place half a second later. A record with an `optionColor` tints the
// option pictures it loads before they fade in, so they end opaque in that colour.
class SingleAnswerChoice : public ActivityBase {
 public:
  static constexpr int kMaxOptions = 5;

  // Where the right answer's picture shows once it is tapped.
  enum class RightShows {
    kCorrectBackground,  // bgCorrect, on the option's background
    kFinalOnOption,      // the record's final picture, on the option
  };
  // How a scene class lays its activities out.
  struct Layout {
    int options = 3;          // the options "Option1" ... in play
    bool backgrounds = true;  // each option stands on a background (option1Bg ...)
    bool question = false;    // a question picture, which fades with the backgrounds
    // The question stands on a background of its own (questionBg, its picture bgQuestion),
    // which keeps the scale the scene gives it and fades with the question.
    bool questionBackground = false;
    // The question (and its background) loads before the options' backgrounds.
    bool questionFirst = false;
    RightShows rightShows = RightShows::kCorrectBackground;
    // With a base scale, every display sets each option to it times the record's size factor
    // of that option (x and y by the factor, z as the factor); without, scales stay as they are.
    std::optional<engine::Vec3> baseScale;
  };

  engine::GameObject* questionBg = nullptr;
  engine::GameObject* question = nullptr;
  engine::GameObject* option1Bg = nullptr;
  engine::GameObject* option1 = nullptr;
  engine::GameObject* option2Bg = nullptr;
  engine::GameObject* option2 = nullptr;
  engine::GameObject* option3Bg = nullptr;
  engine::GameObject* option3 = nullptr;
  engine::GameObject* option4Bg = nullptr;
  engine::GameObject* option4 = nullptr;
  engine::GameObject* option5Bg = nullptr;
  engine::GameObject* option5 = nullptr;
  std::string bgQuestion;  // the question's background
  std::string bgOption;    // every option's background
  std::string bgCorrect;   // the right option's background, once it is tapped
  std::vector<engine::Vec3> optionPos;
  engine::Text* questionText = nullptr;  // the instruction again, near the options
  bool rightStaysInView = false;
  bool replaySoundsFirst = false;
  float praiseDelay = 0;
  engine::Vec3 confettiAt{0, 0, 1};
  bool focusStaysShown = false;
  bool focusMovesOut = false;
  engine::SpritePtr finalPicture;  // the right-answer picture of the activity shown

  void Describe(engine::Fields& f) override;

  // Replayed answers (the mirroring receiver calls these); they send nothing. A replayed right
  // answer is trusted. An option the scene does not have is ignored.
  void Option1Correct() { ReplayAnswer(0, true); }
  void Option2Correct() { ReplayAnswer(1, true); }
  void Option3Correct() { ReplayAnswer(2, true); }
  void Option4Correct() { ReplayAnswer(3, true); }
  void Option5Correct() { ReplayAnswer(4, true); }
  void Option1Wrong() { ReplayAnswer(0, false); }
  void Option2Wrong() { ReplayAnswer(1, false); }
  void Option3Wrong() { ReplayAnswer(2, false); }
  void Option4Wrong() { ReplayAnswer(3, false); }
  void Option5Wrong() { ReplayAnswer(4, false); }

 protected:
  // `correct` is the scene class's answer flag: set from the start of a display to its end, and
  // from a win to the next display's end.
  // The layout defaults to three options on backgrounds, no question, no size factors.
  SingleAnswerChoice(std::string sceneName, bool* correct, Layout layout);
  SingleAnswerChoice(std::string sceneName, bool* correct);

  // Writes a debug line every frame while the scene runs without a mirroring component.
  bool logsMissingMirror = false;

  // The records of the set being played (SingleAnswerRecords supplies them; the set lists
  // come from RecordActivity).
  virtual void DescribeSets(engine::Fields& f) = 0;
  virtual const std::string& OptionKey(int index, int k) const = 0;
  virtual bool OptionRight(int index, int k) const = 0;
  virtual float OptionScale(int index, int k) const = 0;
  virtual const std::string& FinalKey(int index) const = 0;
  virtual const std::string& QuestionKey(int index) const = 0;
  // The colour the record tints its option pictures with, if it has one.
  virtual std::optional<engine::Color> OptionTint(int index) const = 0;

  void Start() override;
  void Update() override;
  engine::Routine ShowActivity(int index) override;

 private:
  void ReplayAnswer(int k, bool right);
  void Answer(ActivityRound::Origin origin, int index, bool right);
  void Win(int index);
  engine::Routine ActivityWin();
  engine::Routine AnswerFocus(int k);
  // Loads option k's picture of activity `index`, tints it as the record says and fades it in;
  // a failed load leaves it as it was.
  engine::Routine LoadOption(int index, int k);
  void ShowQuestionText(bool on);
  engine::GameObject* Picture(int index) const;
  engine::GameObject* Background(int index) const;
  std::vector<engine::GameObject*> Pictures() const;
  std::vector<engine::GameObject*> Backgrounds() const;
  // The objects scaled for the screen: the question, then each background and its option.
  std::vector<engine::GameObject*> Scaled() const;

  bool* correct_;
  Layout layout_;
  // How often each option has been placed by a display: a focus that began before the last
  // placing leaves the option where that display put it.
  std::array<std::uint32_t, kMaxOptions> placed_{};
};

// The part of a single-answer scene that knows its record type: the reads of its records.
// Record has Option(k), Answer(k) and instruction, and may have Scale(k), final, question and
// optionColor.
template <class Record>
class SingleAnswerRecords : public RecordActivity<SingleAnswerChoice, Record> {
 protected:
  using RecordActivity<SingleAnswerChoice, Record>::RecordActivity;

  const std::string& OptionKey(int index, int k) const override {
    return this->At(index).Option(k);
  }
  bool OptionRight(int index, int k) const override { return this->At(index).Answer(k); }
  float OptionScale(int index, int k) const override {
    return record::Scale(this->At(index), k).value_or(1);
  }
  const std::string& FinalKey(int index) const override { return record::Final(this->At(index)); }
  const std::string& QuestionKey(int index) const override {
    return record::Question(this->At(index));
  }
  std::optional<engine::Color> OptionTint(int index) const override {
    return record::Tint(this->At(index));
  }
};

}  // namespace lumora
