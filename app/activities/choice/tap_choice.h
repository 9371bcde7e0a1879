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

// Tap one of two to five pictures; a right one wins the activity, a wrong one gives the wrong
// feedback. One mechanic for every scene answered by a single tap, configured by its Layout:
// how many options there are and how a tap names them, whether they stand on backgrounds and
// take the record's pictures and the shuffled places, what a right tap shows, the order of a
// wrong tap's feedback, and when taps are taken. A family whose frame differs (the maths board,
// the animal games) supplies its own show of the pictures and its own win; the round, the
// taps, the replays and the answer flag stay here.
//
// The picture-choice frame, which a scene gets unless its family replaces it: an instruction
// and an optional question picture above the options (on a background of its own when the
// layout says so). The right option shows the right-answer picture (on its background, or on
// the option itself), moves to its focus place and fades; the question, the backgrounds and the
// other options fade at once. Options may be drawn at the size factors their record gives.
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
class TapChoice : public ActivityBase {
 public:
  static constexpr int kMaxOptions = 5;

  // Where the right answer's picture shows once it is tapped.
  enum class RightShows {
    kCorrectBackground,  // bgCorrect, on the option's background
    kFinalOnOption,      // the record's final picture, on the option
    kNothing,            // no picture changes (or the family shows it)
  };
  // Which objects a tap answers with, and how the answer texts name them.
  enum class Names {
    kNumbered,  // "Option1" ...; texts "Option<k>Correct" and "Option<k>Wrong"
    kYesNo,     // the two options are the Yes and No buttons; texts "YesCorrect" ...
    kAnswer,    // the object "Answer" is right, any other object hit is wrong
  };
  // What a wrong answer does.
  enum class Wrong { kShakeThenSound, kSoundThenShake, kSoundOnly };

  // How a scene class lays its activities out and takes its answers.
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
    Names names = Names::kNumbered;
    // Every display shuffles optionPos and sets the options (and backgrounds) on it.
    bool placesOptions = true;
    // The options load the record's pictures; without, they keep the scene's and fade in.
    bool loadsOptions = true;
    // A card under the question picture (questionBoard) comes and goes with it.
    bool questionBoard = false;
    // The right option fades with the others at the win instead of going to its focus.
    bool rightFades = false;
    Wrong wrong = Wrong::kShakeThenSound;
    // A right answer switches off only its own collider (the others stay on through the win).
    bool winClosesTappedOnly = false;
    // Answers are taken from the moment the colliders go on, through the show's last wait.
    bool answersInLastWait = false;
    // The answer flag marks a right answer whose win waits until no instruction panel is open:
    // a show lowers it, a right answer raises it, and the first frame without a panel lowers
    // it and starts the win.
    bool winAfterPanel = false;
    // No local tap is taken while the answer flag is up.
    bool flagGatesTaps = false;
  };

  engine::GameObject* questionBg = nullptr;
  engine::GameObject* question = nullptr;
  engine::GameObject* questionBoard = nullptr;
  // The options and their backgrounds, in order; the scene names them option1 ... option5.
  std::array<engine::GameObject*, kMaxOptions> pictures{};
  std::array<engine::GameObject*, kMaxOptions> backgrounds{};
  engine::GameObject*& option1Bg = backgrounds[0];
  engine::GameObject*& option1 = pictures[0];
  engine::GameObject*& option2Bg = backgrounds[1];
  engine::GameObject*& option2 = pictures[1];
  engine::GameObject*& option3Bg = backgrounds[2];
  engine::GameObject*& option3 = pictures[2];
  engine::GameObject*& option4Bg = backgrounds[3];
  engine::GameObject*& option4 = pictures[3];
  engine::GameObject*& option5Bg = backgrounds[4];
  engine::GameObject*& option5 = pictures[4];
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
  TapChoice(std::string sceneName, bool* correct, Layout layout);

  // A class-wide answer flag, registered for the reset that tests run between cases.
  static bool* ClassWide(bool* flag);

  // Writes a debug line every frame while the scene runs without a mirroring component.
  bool logsMissingMirror = false;

  // The records of the set being played (ChoiceRecords supplies them; the set lists come from
  // RecordActivity). A record without a size factor, a final picture, a question or a tint
  // reads as none.
  virtual void DescribeSets(engine::Fields& f) = 0;
  virtual const std::string& OptionKey(int index, int k) const = 0;
  virtual bool OptionRight(int index, int k) const = 0;
  virtual float OptionScale(int index, int k) const { return 1; }
  virtual const std::string& FinalKey(int index) const { return record::NoKey(); }
  virtual const std::string& QuestionKey(int index) const { return record::NoKey(); }
  // The colour the record tints its option pictures with, if it has one.
  virtual std::optional<engine::Color> OptionTint(int index) const { return std::nullopt; }

  void Start() override;
  void Update() override;
  engine::Routine ShowActivity(int index) override;

  // The pictures of activity `index` (in range), between the instruction and the colliders.
  virtual engine::Routine ShowPictures(int index);
  // Whether a show writes its instruction into the instruction text.
  virtual bool WritesInstruction() const { return true; }
  // What comes between the spoken instruction and the colliders (nothing here).
  virtual engine::Routine AfterInstruction(int index);
  // What the right option k shows once it is tapped, after the colliders went off.
  virtual void ShowRight(int k);
  // The win, from its first step to the next activity.
  virtual engine::Routine ActivityWin();

  engine::GameObject* Picture(int index) const { return pictures[static_cast<std::size_t>(index)]; }
  engine::GameObject* Background(int index) const {
    return backgrounds[static_cast<std::size_t>(index)];
  }
  // The options in play, and their backgrounds (none without).
  std::vector<engine::GameObject*> Pictures() const;
  std::vector<engine::GameObject*> Backgrounds() const;

 private:
  void ReplayAnswer(int k, bool right);
  // The option a tap on `hit` answers with, or -1.
  int TappedOption(const engine::GameObject& hit) const;
  std::string ActionOf(int k, bool right) const;
  // An answer with option k (-1: another object, `object`).
  void Answer(ActivityRound::Origin origin, int k, engine::GameObject* object, bool right);
  void Win(int k);
  engine::Routine AnswerFocus(int k);
  // Loads option k's picture of activity `index`, tints it as the record says and fades it in;
  // a failed load leaves it as it was.
  engine::Routine LoadOption(int index, int k);
  void ShowQuestionText(bool on);
  bool InstructionPanelOpen() const;
  // The objects scaled for the screen: the question, then each background and its option.
  std::vector<engine::GameObject*> Scaled() const;

  bool* correct_;
  Layout layout_;
  // How often each option has been placed by a display: a focus that began before the last
  // placing leaves the option where that display put it.
  std::array<std::uint32_t, kMaxOptions> placed_{};
};

// The part of a tap-choice scene that knows its record type: the reads of its records, on the
// mechanic `Base`. Record has Answer(k) and instruction, and may have Option(k), Scale(k),
// final, question and optionColor.
template <class Base, class Record>
class ChoiceRecords : public RecordActivity<Base, Record> {
 protected:
  using RecordActivity<Base, Record>::RecordActivity;

  const std::string& OptionKey(int index, int k) const override {
    if constexpr (requires(const Record& r) { r.Option(k); }) {
      return this->At(index).Option(k);
    } else {
      return record::NoKey();
    }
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
