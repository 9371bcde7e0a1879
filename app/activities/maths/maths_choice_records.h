#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/activities/choice/choice_records.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace lumora {

// One activity of a maths option choice: the pictures of a sum or difference by key, which
// operand is blank (if any), the three options with their answer flags, and the instruction.
// A program reads the keys its show rows name; the others stay empty in its scene data.
struct MathsActivity : ThreeOptionRecord<MathsActivity> {
  std::string question1;
  bool isQuestion1 = false;  // the first operand is the blank
  std::string question2;
  bool isQuestion2 = false;  // the second operand is the blank
  std::string question3;     // the result, where the program shows it as given
  std::string answer;        // the result, where the program asks for it (never shown)
  std::string question1Ref;  // counting pictures beside the terms
  std::string question2Ref;
  std::string question3Ref;
  std::string answerRef;
  std::string instruction;

  void Describe(engine::Fields& f) {
    f.Field("question1", question1).Field("isQuestion1", isQuestion1);
    f.Field("question2", question2).Field("isQuestion2", isQuestion2);
    f.Field("question3", question3).Field("answer", answer);
    f.Field("question1Ref", question1Ref).Field("question2Ref", question2Ref);
    f.Field("question3Ref", question3Ref).Field("answerRef", answerRef);
    DescribeOptions(f);
    f.Field("instruction", instruction);
  }

  // The key field of that name ("question1", "option2", "answerRef", ...), or nullptr.
  static std::string MathsActivity::*KeyField(std::string_view name);
  // The blank flag of that name ("isQuestion1", "isQuestion2"), or nullptr.
  static bool MathsActivity::*FlagField(std::string_view name);
};

// One row of a maths show: the picture it loads, onto which objects, and how. Rows run one
// after another, each load awaited before the next.
struct MathsRow {
  std::string key;    // a fixed asset key ("sign_plus"), or
  std::string field;  // the record's key field that names the picture ("question1")
  std::vector<engine::GameObject*> targets;  // given the sprite and faded in on success
  bool toBlank = false;  // the target is the activity's blank instead (none: shown nowhere)
  std::string skipIf;    // a blank flag: the row is skipped, no load and no wait, when set
  engine::Color tint{0, 0, 0, 0};  // set after the sprite, before the fade-in (alpha 0: none)
  int option = 0;  // 1-3: that option is placed on its shuffled position before the load

  void Describe(engine::Fields& f) {
    f.Field("key", key).Field("field", field).Field("targets", targets);
    f.Field("toBlank", toBlank).Field("skipIf", skipIf).Field("tint", tint);
    f.Field("option", option);
  }
};

}  // namespace lumora
