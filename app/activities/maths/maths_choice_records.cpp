/*
 * Turns names written in scene data into pointers to MathsActivity members, so a show row can pick
 * a picture key or a blank flag from whichever record is being shown. Names must match exactly.
 */
#include "app/activities/maths/maths_choice_records.h"

#include <utility>

namespace lumora {

std::string MathsActivity::*MathsActivity::KeyField(std::string_view name) {
  // A new key field needs an entry here before a row can name it. The blank flags are bool
  // members, so they have their own lookup.
  static constexpr std::pair<std::string_view, std::string MathsActivity::*> kFields[] = {
      {"question1", &MathsActivity::question1},
      {"question2", &MathsActivity::question2},
      {"question3", &MathsActivity::question3},
      {"answer", &MathsActivity::answer},
      {"question1Ref", &MathsActivity::question1Ref},
      {"question2Ref", &MathsActivity::question2Ref},
      {"question3Ref", &MathsActivity::question3Ref},
      {"answerRef", &MathsActivity::answerRef},
      {"option1", &MathsActivity::option1},
      {"option2", &MathsActivity::option2},
      {"option3", &MathsActivity::option3},
  };
  for (const auto& [n, field] : kFields) {
    if (n == name) return field;
  }
  return nullptr;
}

bool MathsActivity::*MathsActivity::FlagField(std::string_view name) {
  if (name == "isQuestion1") return &MathsActivity::isQuestion1;
  if (name == "isQuestion2") return &MathsActivity::isQuestion2;
  return nullptr;
}

}  // namespace lumora
