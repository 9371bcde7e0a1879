#pragma once

#include <array>
#include <string>

#include "app/activities/animals/animal_frame.h"
#include "app/activities/lines/line_matcher.h"

namespace lumora {

// The animal games played by drawing lines, on the line matcher with the animal frame: places
// from the record's indices, nothing shuffled or scaled, no shake and no mirroring texts, and
// the gate closed from the solving line until the next activity's show clears the flags.

// One line from the answer to the question, among the question, the answer and a distractor;
// the question takes its final picture once the line is right.
struct AnimalLineActivity {
  std::string question;
  std::string answer;
  int answerPos = 0;
  std::string option2;
  int option2Pos = 0;
  std::string final;
  std::string instruction;
  std::string completed;

  const std::string& Key(int step) const;
  int Place(int step) const { return step == 1 ? answerPos : step == 2 ? option2Pos : -1; }
  void Describe(engine::Fields& f);
};

// N pairs, question K to answer K, each at its index into the place lists; with final
// pictures for the questions when Finals.
template <std::size_t N, bool Finals>
struct AnimalPairsActivity {
  std::array<std::string, 2 * N> keys;  // question1, answer1, question2, ...
  std::array<int, 2 * N> places{};
  std::array<std::string, Finals ? N : 0> finals;
  std::string instruction;
  std::string completed;

  const std::string& Key(int step) const {
    const auto s = static_cast<std::size_t>(step);
    return s < keys.size() ? keys[s] : finals[s - keys.size()];
  }
  int Place(int step) const {
    const auto s = static_cast<std::size_t>(step);
    return s < places.size() ? places[s] : -1;
  }
  void Describe(engine::Fields& f) {
    for (std::size_t k = 0; k < N; ++k) {
      const std::string n = std::to_string(k + 1);
      f.Field("question" + n, keys[2 * k]).Field("question" + n + "Pos", places[2 * k]);
      f.Field("answer" + n, keys[2 * k + 1]).Field("answer" + n + "Pos", places[2 * k + 1]);
    }
    for (std::size_t k = 0; k < finals.size(); ++k) {
      f.Field("final" + std::to_string(k + 1), finals[k]);
    }
    f.Field("instruction", instruction).Field("completed", completed);
  }
};

// A line game class: its tuning from the scene data, its setup and its win.
template <class Record>
class AnimalLineGame : public LineMatcherOf<Record> {
 public:
  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;

 protected:
  AnimalLineGame(const char* sceneName, LineSetup setup, LineFlags flags, bool restLinesAtWin);
  engine::Routine ActivityWin() override;

 private:
  AnimalGameClass row_;
  AnimalFrame frame_;
  bool restLinesAtWin_;
};

// Basic games 1-5: an animal's shadow to the animal; the shadow becomes the animal.
class AnimalsBasicSet1To5 : public AnimalLineGame<AnimalLineActivity> {
 public:
  static constexpr const char* kSceneName = "AnimalsBasicSet1To5";
  static inline bool correct = false;
  static inline bool objectClicked = false;
  AnimalsBasicSet1To5();
};

// Basic games 11-15: an animal to its food; the green line stays through the win.
class AnimalsBasicSet11To15 : public AnimalLineGame<AnimalLineActivity> {
 public:
  static constexpr const char* kSceneName = "AnimalsBasicSet11To15";
  static inline bool correct = false;
  static inline bool objectClicked = false;
  AnimalsBasicSet11To15();
};

// Two animals to their food or home, each animal then shown with it.
#define LUMORA_ANIMAL_TWO_PAIRS(Name)                                \
  class Name : public AnimalLineGame<AnimalPairsActivity<2, true>> { \
   public:                                                           \
    static constexpr const char* kSceneName = #Name;                 \
    static inline bool solved = false;                               \
    static inline std::array<bool, 2> corrects{};                    \
    static inline std::array<bool, 2> objectClicked{};               \
    Name();                                                          \
  };

LUMORA_ANIMAL_TWO_PAIRS(AnimalsBasicSet6To10)
LUMORA_ANIMAL_TWO_PAIRS(AnimalsBasicSet48To50)

#undef LUMORA_ANIMAL_TWO_PAIRS

// Intermediate games 16-18: four animals to their homes.
class AnimalsIntermediateSet16To18 : public AnimalLineGame<AnimalPairsActivity<4, false>> {
 public:
  static constexpr const char* kSceneName = "AnimalsIntermediateSet16To18";
  static inline bool solved = false;
  static inline std::array<bool, 4> corrects{};
  static inline std::array<bool, 4> objectClicked{};
  AnimalsIntermediateSet16To18();
};

}  // namespace lumora
