/*
 * Runs a family's row function on the shared MessageReceiver and remembers that function by family
 * name, so a repeated call can be told from a clash.
 */
#include "app/mirror/answer_rows.h"

#include <map>

namespace lumora::mirror {

void AddReplayRows(std::string_view family, void (*add)(MessageReceiver&)) {
  static std::map<std::string, void (*)(MessageReceiver&), std::less<>> added;
  if (const auto known = added.find(family); known != added.end()) {
    if (known->second != add) {
      throw std::logic_error("mirroring: two row lists for the family " + std::string(family));
    }
    return;
  }
  added.emplace(family, add);
  add(MessageReceiver::Instance());
}

}  // namespace lumora::mirror
