#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/activities/choice/multi_answer_choice.h"

namespace lumora {

// Six pictures and an instruction ("Tap all the birds."); the child taps every flagged
// picture, in any order. A found picture either gets the found tile behind it (the pictures
// stand on tiles) or turns into its own final picture (they stand alone). A scene class names
// itself, lends its class-wide flags and says which of the two it is.
class SixOptionChoice : public MultiAnswerChoice {
 public:
  static constexpr int kOptions = 6;

  // How a found picture shows that it was found.
  enum class FoundShows {
    kCorrectBackground,  // on tiles: bgCorrect behind it
    kOwnFinal,           // alone: its record's final picture in its place
  };

  std::string bgOption;   // the plain option background
  std::string bgCorrect;  // the found-answer background
  // The final picture of each option, loaded for the activity shown (pictures standing alone).
  std::array<engine::SpritePtr, kOptions> optionFinals;

  void Describe(engine::Fields& f) override;

 protected:
  SixOptionChoice(std::string sceneName, bool* correct, bool* found,
                  FoundShows shows = FoundShows::kCorrectBackground)
      : MultiAnswerChoice(std::move(sceneName), kOptions, correct, found,
                          shows == FoundShows::kCorrectBackground) {}

  engine::Routine ShowActivity(int index) override;
  engine::Routine ActivityWin() override;
  void ShowFound(int k) override;

 private:
  engine::Routine AnswerFocus(engine::GameObject* answer);
};

}  // namespace lumora
