#pragma once

#include <array>
#include <string>

#include "app/activities/choice/multi_answer_choice.h"

namespace lumora {

inline constexpr int kAlphabetTapLetters = 4;

// One activity: four letter pictures, which of them are right, the instruction and the letter
// to look for, which the spoken instruction ends with.
struct AlphabetTapActivity {
  std::array<std::string, kAlphabetTapLetters> option;
  std::array<bool, kAlphabetTapLetters> optionAns{};
  std::string instruction;
  std::string answerChar;

  const std::string& Option(int k) const { return option[static_cast<std::size_t>(k)]; }
  bool Answer(int k) const { return optionAns[static_cast<std::size_t>(k)]; }
  void Describe(engine::Fields& f);
};

// Alphabet wizard, tap every matching letter: four letters on boxes, and the letter to look
// for is spoken; the child taps every letter that is one. A right letter's box turns into the
// found box and the letter is out of play; a wrong one shakes with its box and sounds. Each
// local tap goes to the mirroring peer, whose taps come back through the public handlers
// Option1Correct ... Option4Wrong.
class AlphabetsAdvancedSet25To40 : public MultiAnswerRecords<AlphabetTapActivity> {
 public:
  static constexpr const char* kSceneName = "AlphabetsAdvancedSet25To40";
  static constexpr int kLetters = kAlphabetTapLetters;
  // The box picture every show gives the four boxes, and the found box.
  static constexpr const char* kBox = "al_bgBox1";
  static constexpr const char* kFoundBox = "al_bgBox1_F1";

  // Class-wide: the activity is complete; letter k is found or needs no tap.
  static inline bool correct = false;
  static inline std::array<bool, kLetters> corrects{};

  AlphabetsAdvancedSet25To40();

  void Describe(engine::Fields& f) override;

 protected:
  // The instruction with the letter to look for, as it is spoken and shown.
  std::string InstructionOf(int index) const override;
  engine::Routine ShowActivity(int index) override;
  engine::Routine ActivityWin() override;
  void ShowWrong(int k) override;
};

}  // namespace lumora
