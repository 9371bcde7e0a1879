#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/activities/common/activity_base.h"
#include "app/activities/common/letter_clips.h"
#include "app/activities/common/record_activity.h"
#include "app/activities/drag/drag_gesture.h"

namespace lumora::engine {
class AudioSource;
}

namespace lumora {

inline constexpr int kLetterStagesBubbles = 9;

struct LetterStagesActivity {
  std::string question, optionImage;
  std::array<std::string, kLetterStagesBubbles> optionAlphabet;  // "" hides the bubble
  std::vector<std::string> finals;                               // the picture's stages, in order
  std::string answerAlphabet, instruction, completed;

  void Describe(engine::Fields& f);
};

// Identify the letter: a pale picture and up to nine letter bubbles; the child drags every
// bubble that carries the letter onto the picture. Each right drop sounds the letter, hides the
// bubble and brings the picture a step further into colour; the activity is won when the last
// right bubble is placed (or the last stage shown).
class AlphabetsIntermediateSet33To44 : public RecordActivity<ActivityBase, LetterStagesActivity> {
 public:
  static constexpr const char* kSceneName = "AlphabetsIntermediateSet33To44";
  static constexpr int kBubbles = kLetterStagesBubbles;

  // Class-wide: the activity is won (drags are ignored); a press picked a bubble.
  static inline bool correct = false;
  static inline bool objectClicked = false;

  // --- Scene data.
  std::string alphabetsPronunciationLabel;
  engine::GameObject* question = nullptr;               // "Question"
  std::array<engine::GameObject*, kBubbles> options{};  // "Option1" ...; child 0 is the letter

  // --- State.
  LetterClips alphabetsPronunciation;
  engine::AudioSource* audioSource = nullptr;
  // The bubbles' drag; optionObjectName is the name it picked at the last press (kept after a
  // drop, cleared by each show).
  DragGesture drag{*this, round};
  std::string optionObjectName;
  engine::SpritePtr optionImage;
  int answerCount = 0;
  std::vector<engine::SpritePtr> finals;

  AlphabetsIntermediateSet33To44();

  void Describe(engine::Fields& f) override;

  void PlayAlphabetAudio(const std::string& alphabet);

 protected:
  void Start() override;
  void Update() override;
  engine::Routine ShowActivity(int index) override;

 private:
  // A bubble is right over the picture when its letter's picture names the answer.
  bool CarriesAnswer(const engine::GameObject& bubble) const;
  void RightDrop(engine::GameObject& bubble);
  // The bubbles of the current activity whose letter is the answer.
  int RightBubbles() const;
  engine::Routine ActivityWin();
  std::vector<engine::GameObject*> Pickables() const;
  std::vector<engine::GameObject*> Letters() const;
};

}  // namespace lumora
