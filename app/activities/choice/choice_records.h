#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace lumora {

// The activity records of the picture-choice sets, one per mechanic. Each mechanic names its
// record `Activity`; scene data fills them, and nothing in the program builds one.

// What the records with N option pictures share: option k (0-based here, named from 1 in scene
// data) by its picture key and answer flag, and the declaration of those fields in order.
// Self lists its fields through static Keys(self) and Flags(self).
template <class Self, std::size_t N>
struct OptionRecord {
  // The picture key and the answer flag of option k (0-based).
  const std::string& Option(int k) const { return *Self::Keys(self())[Index(k)]; }
  bool Answer(int k) const { return *Self::Flags(self())[Index(k)]; }

 protected:
  // option1, option1Ans, option2, option2Ans, ...
  void DescribeOptions(engine::Fields& f) {
    static const auto names = [] {
      std::array<std::string, 2 * N> n;
      for (std::size_t k = 0; k < N; ++k) {
        n[2 * k] = "option" + std::to_string(k + 1);
        n[2 * k + 1] = n[2 * k] + "Ans";
      }
      return n;
    }();
    auto& me = static_cast<Self&>(*this);
    const auto keys = Self::Keys(me);
    const auto flags = Self::Flags(me);
    for (std::size_t k = 0; k < N; ++k)
      f.Field(names[2 * k], *keys[k]).Field(names[2 * k + 1], *flags[k]);
  }

 private:
  const Self& self() const { return static_cast<const Self&>(*this); }
  static std::size_t Index(int k) { return static_cast<std::size_t>(k); }
};

// The records with three option pictures: option1, option1Ans ... option3Ans.
template <class Self>
struct ThreeOptionRecord : OptionRecord<Self, 3> {
  std::string option1;
  bool option1Ans = false;
  std::string option2;
  bool option2Ans = false;
  std::string option3;
  bool option3Ans = false;

  template <class R>
  static auto Keys(R& a) {
    return std::array{&a.option1, &a.option2, &a.option3};
  }
  template <class R>
  static auto Flags(R& a) {
    return std::array{&a.option1Ans, &a.option2Ans, &a.option3Ans};
  }
};

// Identify level 1: three pictures, the flagged one to tap.
struct SingleAnswerActivity : ThreeOptionRecord<SingleAnswerActivity> {
  std::string instruction;

  void Describe(engine::Fields& f) {
    DescribeOptions(f);
    f.Field("instruction", instruction);
  }
};

// A question picture and three options, the flagged one to tap (the clock read some minutes
// later).
struct QuestionChoiceActivity : ThreeOptionRecord<QuestionChoiceActivity> {
  std::string question;
  std::string instruction;

  void Describe(engine::Fields& f) {
    f.Field("question", question);
    DescribeOptions(f);
    f.Field("instruction", instruction);
  }
};

// Three pictures drawn in one colour: the flagged one to tap. The tint colours the pictures as
// they fade in.
struct TintedChoiceActivity : ThreeOptionRecord<TintedChoiceActivity> {
  engine::Color optionColor{1, 1, 1, 1};
  std::string instruction;

  void Describe(engine::Fields& f) {
    DescribeOptions(f);
    f.Field("optionColor", optionColor).Field("instruction", instruction);
  }
};

// Five pictures, any number of them flagged; the first flagged one tapped wins.
struct FiveOptionActivity : OptionRecord<FiveOptionActivity, 5> {
  std::string option1;
  bool option1Ans = false;
  std::string option2;
  bool option2Ans = false;
  std::string option3;
  bool option3Ans = false;
  std::string option4;
  bool option4Ans = false;
  std::string option5;
  bool option5Ans = false;
  std::string instruction;

  template <class Self>
  static auto Keys(Self& a) {
    return std::array{&a.option1, &a.option2, &a.option3, &a.option4, &a.option5};
  }
  template <class Self>
  static auto Flags(Self& a) {
    return std::array{&a.option1Ans, &a.option2Ans, &a.option3Ans, &a.option4Ans, &a.option5Ans};
  }
  void Describe(engine::Fields& f) {
    DescribeOptions(f);
    f.Field("instruction", instruction);
  }
};

// Identify level 2: six pictures, every flagged one to tap.
struct SixOptionActivity : OptionRecord<SixOptionActivity, 6> {
  std::string option1;
  bool option1Ans = false;
  std::string option2;
  bool option2Ans = false;
  std::string option3;
  bool option3Ans = false;
  std::string option4;
  bool option4Ans = false;
  std::string option5;
  bool option5Ans = false;
  std::string option6;
  bool option6Ans = false;
  std::string instruction;

  template <class Self>
  static auto Keys(Self& a) {
    return std::array{&a.option1, &a.option2, &a.option3, &a.option4, &a.option5, &a.option6};
  }
  template <class Self>
  static auto Flags(Self& a) {
    return std::array{&a.option1Ans, &a.option2Ans, &a.option3Ans,
                      &a.option4Ans, &a.option5Ans, &a.option6Ans};
  }
  void Describe(engine::Fields& f) {
    DescribeOptions(f);
    f.Field("instruction", instruction);
  }
};

// Identify level 3: a question picture and four options, every flagged one to tap.
struct QuestionOptionsActivity : OptionRecord<QuestionOptionsActivity, 4> {
  std::string question;
  std::string option1;
  bool option1Ans = false;
  std::string option2;
  bool option2Ans = false;
  std::string option3;
  bool option3Ans = false;
  std::string option4;
  bool option4Ans = false;
  std::string instruction;

  template <class Self>
  static auto Keys(Self& a) {
    return std::array{&a.option1, &a.option2, &a.option3, &a.option4};
  }
  template <class Self>
  static auto Flags(Self& a) {
    return std::array{&a.option1Ans, &a.option2Ans, &a.option3Ans, &a.option4Ans};
  }
  void Describe(engine::Fields& f) {
    f.Field("question", question);
    DescribeOptions(f);
    f.Field("instruction", instruction);
  }
};

// Yes/no: a question picture and a question; which of the two buttons answers it (either,
// both or neither).
struct YesNoActivity {
  std::string question;
  bool yes = false;
  bool no = false;
  std::string instruction;

  // Whether button k (0 Yes, 1 No) answers the question.
  bool Answer(int k) const { return k == 0 ? yes : no; }
  void Describe(engine::Fields& f) {
    f.Field("question", question).Field("yes", yes).Field("no", no);
    f.Field("instruction", instruction);
  }
};

}  // namespace lumora
