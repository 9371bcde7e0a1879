#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/activities/common/letter_clips.h"
#include "app/activities/lines/line_matcher.h"

namespace lumora::engine {
class AudioSource;
}

namespace lumora {

inline constexpr int kAlphabetPairs = 4;

// One activity: four pairs of letter pictures, the instruction, the box picture and which
// column's boxes take it, and the colour of all eight letters.
struct AlphabetPairsActivity {
  std::array<std::string, 2 * kAlphabetPairs> keys;  // question1, answer1, ...
  std::string instruction;
  std::string bg;
  bool isQuestionBg = false;
  bool isAnswerBg = false;
  int color = 0;

  const std::string& Key(int step) const { return keys[static_cast<std::size_t>(step)]; }
  void Describe(engine::Fields& f);
};

// Alphabet wizard, letter pairs: four letters in a column on the left and their partners on
// the right, each on a box; the child draws a line from each letter to its partner, in either
// direction. A joined pair turns green and says the answer letter. Nothing goes to the
// mirroring peer.
class AlphabetsAdvancedSet1To24 : public LineMatcherOf<AlphabetPairsActivity> {
 public:
  static constexpr const char* kSceneName = "AlphabetsAdvancedSet1To24";
  static constexpr int kPairs = kAlphabetPairs;

  // Class-wide: pair k is joined, line k is being drawn.
  static inline std::array<bool, kPairs> corrects{};
  static inline std::array<bool, kPairs> objectClicked{};

  // --- Scene data.
  std::string alphabetsPronunciationLabel;
  std::vector<engine::Color> optionColors;  // the records' colour indices point here

  // --- State.
  LetterClips alphabetsPronunciation;
  engine::AudioSource* audioSource = nullptr;

  AlphabetsAdvancedSet1To24();

  void Describe(engine::Fields& f) override;
  // Plays the clip of a letter name on the scene's own source (nothing for any other name).
  void PlayAlphabetAudio(const std::string& alphabet);

 protected:
  void Start() override;
  void OnJoin(int k) override;
  std::optional<engine::Color> PictureTint(int index, int step) const override;
  std::string BoxKey(int index) const override;
  bool BoxTakesPicture(int index, int box) const override;
};


}  // namespace lumora
