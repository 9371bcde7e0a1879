#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/core/fields.h"

namespace lumora {

// The activity records of the line scenes. A record gives the picture key of each load step
// (Key) and, where pictures carry their own sizes, its size factor (Factor); scene data fills
// them, and nothing in the program builds one.

// N pairs: question1, answer1, question2, answer2, ..., then the instruction; loaded in that
// order.
template <std::size_t N>
struct LinePairsActivity {
  std::array<std::string, 2 * N> keys;
  std::string instruction;

  const std::string& Key(int step) const { return keys[static_cast<std::size_t>(step)]; }
  void Describe(engine::Fields& f) {
    for (std::size_t k = 0; k < N; ++k) {
      const std::string n = std::to_string(k + 1);
      f.Field("question" + n, keys[2 * k]).Field("answer" + n, keys[2 * k + 1]);
    }
    f.Field("instruction", instruction);
  }
};

// N pairs whose pictures each carry a size factor: question1, question1Scale, answer1,
// answer1Scale, ..., then the instruction.
template <std::size_t N>
struct SizedLinePairsActivity {
  std::array<std::string, 2 * N> keys;
  std::array<float, 2 * N> scales{};
  std::string instruction;

  const std::string& Key(int step) const { return keys[static_cast<std::size_t>(step)]; }
  float Factor(int step) const { return scales[static_cast<std::size_t>(step)]; }
  void Describe(engine::Fields& f) {
    for (std::size_t k = 0; k < N; ++k) {
      const std::string n = std::to_string(k + 1);
      f.Field("question" + n, keys[2 * k]).Field("question" + n + "Scale", scales[2 * k]);
      f.Field("answer" + n, keys[2 * k + 1]).Field("answer" + n + "Scale", scales[2 * k + 1]);
    }
    f.Field("instruction", instruction);
  }
};

// One line to the right one of three targets: the question, the answer and two wrong options.
struct LineTargetActivity {
  std::string question;
  std::string answer;
  std::string option1;
  std::string option2;
  std::string instruction;

  const std::string& Key(int step) const {
    const std::array<const std::string*, 4> keys{&question, &answer, &option1, &option2};
    return *keys[static_cast<std::size_t>(step)];
  }
  void Describe(engine::Fields& f) {
    f.Field("question", question).Field("answer", answer);
    f.Field("option1", option1).Field("option2", option2);
    f.Field("instruction", instruction);
  }
};

// One line and a distractor: the question, its answer and the distractor.
struct LineOptionActivity {
  std::string question1;
  std::string answer1;
  std::string option1;
  std::string instruction;

  const std::string& Key(int step) const {
    const std::array<const std::string*, 3> keys{&question1, &answer1, &option1};
    return *keys[static_cast<std::size_t>(step)];
  }
  void Describe(engine::Fields& f) {
    f.Field("question1", question1).Field("answer1", answer1).Field("option1", option1);
    f.Field("instruction", instruction);
  }
};

// The same, as the body-part scenes name its fields: the question, its answer and the
// distractor.
struct LinePictureActivity {
  std::string question;
  std::string answer;
  std::string option;
  std::string instruction;

  const std::string& Key(int step) const {
    const std::array<const std::string*, 3> keys{&question, &answer, &option};
    return *keys[static_cast<std::size_t>(step)];
  }
  void Describe(engine::Fields& f) {
    f.Field("question", question).Field("answer", answer).Field("option", option);
    f.Field("instruction", instruction);
  }
};

}  // namespace lumora
