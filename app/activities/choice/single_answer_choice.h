#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/activities/common/activity_base.h"

namespace lumora {

// Two to four option pictures and an instruction, with an optional question picture above
// them; the first tap on a right option wins the activity, a wrong one shakes and sounds. The
// right option shows the right-answer picture (on its background, or on the option itself),
// moves to its focus place and fades; the question, the backgrounds and the other options fade
// at once. Options may stand on backgrounds and may be drawn at the size factors their record
// gives. A scene class names itself, lends its class-wide answer flag and gives its layout.
//
// Taps are taken from the end of the display (0.25 s after the pictures can be hit) until the
// win; a tap in between is ignored and the child taps again.
class SingleAnswerChoice : public ActivityBase {
 public:
  static constexpr int kMaxOptions = 4;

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
    RightShows rightShows = RightShows::kCorrectBackground;
    // With a base scale, every display sets each option to it times the record's size factor
    // of that option (x and y by the factor, z as the factor); without, scales stay as they are.
    std::optional<engine::Vec3> baseScale;
  };

  engine::GameObject* question = nullptr;
  engine::GameObject* option1Bg = nullptr;
  engine::GameObject* option1 = nullptr;
  engine::GameObject* option2Bg = nullptr;
  engine::GameObject* option2 = nullptr;
  engine::GameObject* option3Bg = nullptr;
  engine::GameObject* option3 = nullptr;
  engine::GameObject* option4Bg = nullptr;
  engine::GameObject* option4 = nullptr;
  std::string bgOption;   // every option's background
  std::string bgCorrect;  // the right option's background, once it is tapped
  std::vector<engine::Vec3> optionPos;
  engine::SpritePtr finalPicture;  // the right-answer picture of the activity shown

  void Describe(engine::Fields& f) override;

  // Replayed answers (the mirroring receiver calls these); they send nothing. A replayed right
  // answer is trusted. An option the scene does not have is ignored.
  void Option1Correct() { ReplayAnswer(0, true); }
  void Option2Correct() { ReplayAnswer(1, true); }
  void Option3Correct() { ReplayAnswer(2, true); }
  void Option4Correct() { ReplayAnswer(3, true); }
  void Option1Wrong() { ReplayAnswer(0, false); }
  void Option2Wrong() { ReplayAnswer(1, false); }
  void Option3Wrong() { ReplayAnswer(2, false); }
  void Option4Wrong() { ReplayAnswer(3, false); }

 protected:
  // `correct` is the scene class's answer flag: set from the start of a display to its end, and
  // from a win to the next display's end.
  // The layout defaults to three options on backgrounds, no question, no size factors.
  SingleAnswerChoice(std::string sceneName, bool* correct, Layout layout);
  SingleAnswerChoice(std::string sceneName, bool* correct);

  // Writes a debug line every frame while the scene runs without a mirroring component.
  bool logsMissingMirror = false;

  // The records of the set being played (SingleAnswerRecords supplies them).
  virtual void DescribeSets(engine::Fields& f) = 0;
  virtual const std::string& OptionKey(int index, int k) const = 0;
  virtual bool OptionRight(int index, int k) const = 0;
  virtual float OptionScale(int index, int k) const = 0;
  virtual const std::string& FinalKey(int index) const = 0;
  virtual const std::string& QuestionKey(int index) const = 0;

  void Start() override;
  void Update() override;
  engine::Routine ShowActivity(int index) override;

 private:
  void ReplayAnswer(int k, bool right);
  void Answer(ActivityRound::Origin origin, int index, bool right);
  void Win(int index);
  engine::Routine ActivityWin();
  engine::Routine AnswerFocus(engine::GameObject* picture);
  engine::GameObject* Picture(int index) const;
  engine::GameObject* Background(int index) const;
  std::vector<engine::GameObject*> Pictures() const;
  std::vector<engine::GameObject*> Backgrounds() const;
  // The objects scaled for the screen: the question, then each background and its option.
  std::vector<engine::GameObject*> Scaled() const;

  bool* correct_;
  Layout layout_;
};

// The part of a single-answer scene that knows its record type: the set lists, the set being
// played and the reads of its records. Record has Option(k), Answer(k) and instruction, and may
// have Scale(k), final and question.
template <class Record>
class SingleAnswerRecords : public SingleAnswerChoice {
 public:
  using Activity = Record;

  ActivitySets<Record> sets;
  std::vector<Record> _activities;  // the set being played; empty for an ID out of range

  int ActivityCount() const override { return static_cast<int>(_activities.size()); }
  int SetsWithActivities() const override { return sets.Filled(); }

 protected:
  using SingleAnswerChoice::SingleAnswerChoice;

  void DescribeSets(engine::Fields& f) override { sets.Describe(f, range.count); }
  void ChooseActivities(int setIndex) override { _activities = sets.Choose(setIndex); }
  std::string InstructionOf(int index) const override { return At(index).instruction; }
  const std::string& OptionKey(int index, int k) const override { return At(index).Option(k); }
  bool OptionRight(int index, int k) const override { return At(index).Answer(k); }
  float OptionScale(int index, int k) const override {
    if constexpr (requires(const Record& r) { r.Scale(k); }) {
      return At(index).Scale(k);
    } else {
      return 1;
    }
  }
  const std::string& FinalKey(int index) const override {
    if constexpr (requires(const Record& r) { r.final; }) {
      return At(index).final;
    } else {
      return none_;
    }
  }
  const std::string& QuestionKey(int index) const override {
    if constexpr (requires(const Record& r) { r.question; }) {
      return At(index).question;
    } else {
      return none_;
    }
  }
  const Record& At(int index) const { return _activities[static_cast<std::size_t>(index)]; }

 private:
  std::string none_;
};

}  // namespace lumora
