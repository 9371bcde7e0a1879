/*
 * Maps option object names to 0-based indices and builds answer texts.
 */
#include "app/activities/choice/option_names.h"

namespace lumora {

int OptionIndex(std::string_view name, int count) {
  constexpr std::string_view kPrefix = "Option";
  if (name.size() != kPrefix.size() + 1 || name.substr(0, kPrefix.size()) != kPrefix) return -1;
  // "Option3" gives 2; "Option0" gives -1, which the range test rejects.
  const int k = name.back() - '1';
  return k >= 0 && k < count && k < 9 ? k : -1;
}

std::string OptionAction(int index, bool right) {
  return "Option" + std::to_string(index + 1) + (right ? "Correct" : "Wrong");
}

}  // namespace lumora
