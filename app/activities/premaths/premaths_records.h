#pragma once

#include <array>
#include <string>

#include "app/activities/choice/choice_records.h"
#include "engine/core/fields.h"

namespace lumora {

// The activity records of the pre-maths picture-choice scenes. Scene data fills them.

// PreMaths1: two pictures, each drawn at its own size factor; the right one turns into the
// final picture when tapped.
struct PreMathsSizesActivity {
  std::string option1;
  float option1Scale = 1;
  bool option1Ans = false;
  std::string option2;
  float option2Scale = 1;
  bool option2Ans = false;
  std::string final;  // the right option's picture once it is tapped
  std::string instruction;

  const std::string& Option(int k) const { return k == 0 ? option1 : option2; }
  bool Answer(int k) const { return k == 0 ? option1Ans : option2Ans; }
  float Scale(int k) const { return k == 0 ? option1Scale : option2Scale; }
  void Describe(engine::Fields& f) {
    f.Field("option1", option1).Field("option1Scale", option1Scale).Field("option1Ans", option1Ans);
    f.Field("option2", option2).Field("option2Scale", option2Scale).Field("option2Ans", option2Ans);
    f.Field("final", final).Field("instruction", instruction);
  }
};

// PreMaths4: three pictures; the right one turns into the final picture when tapped.
struct PreMathsFinalActivity : SingleAnswerActivity {
  std::string final;  // the right option's picture once it is tapped

  // option1, option1Ans, ..., option3Ans, final, instruction.
  void Describe(engine::Fields& f) {
    DescribeOptions(f);
    f.Field("final", final).Field("instruction", instruction);
  }
};

// PreMaths9: a question picture over three options on tiles; the right option's tile turns
// green when it is tapped.
struct PreMathsQuestionActivity : SingleAnswerActivity {
  std::string question;

  // question, option1, option1Ans, ..., option3Ans, instruction.
  void Describe(engine::Fields& f) {
    f.Field("question", question);
    SingleAnswerActivity::Describe(f);
  }
};

// PreMaths6: six pictures; every right one turns into its final picture when tapped ("" for a
// wrong one: nothing to load).
struct PreMathsFindAllActivity : SixOptionActivity {
 private:
  template <class Self>
  static auto Finals(Self& a) {
    return std::array{&a.option1Final, &a.option2Final, &a.option3Final,
                      &a.option4Final, &a.option5Final, &a.option6Final};
  }

 public:
  std::string option1Final;
  std::string option2Final;
  std::string option3Final;
  std::string option4Final;
  std::string option5Final;
  std::string option6Final;

  // The key of option k's final picture (0-based).
  const std::string& Final(int k) const { return *Finals(*this)[static_cast<std::size_t>(k)]; }
  // option1, option1Ans, option1Final, option2, ..., instruction.
  void Describe(engine::Fields& f) {
    const auto keys = Keys(*this);
    const auto flags = Flags(*this);
    const auto finals = Finals(*this);
    for (std::size_t k = 0; k < keys.size(); ++k) {
      const std::string name = "option" + std::to_string(k + 1);
      f.Field(name, *keys[k]).Field(name + "Ans", *flags[k]).Field(name + "Final", *finals[k]);
    }
    f.Field("instruction", instruction);
  }
};

}  // namespace lumora
