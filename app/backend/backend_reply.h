#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

// Reading the backend's replies and writing the done-list text. A reply is an error exactly
// when it is a JSON object with a "status" that is set; every reply text comes from the
// network and is read defensively.
class BackendReply {
 public:
  // The lookup's reply for an account without an app record.
  static constexpr std::string_view kNoRecord = "[]";

  // Whether text is a JSON object whose "status" key is present and not null.
  static bool HasStatus(std::string_view text);
  // The "status" text of a JSON object reply; "" when absent or not a text.
  static std::string Status(std::string_view text);
  // The "reason" text of a JSON object reply; nullopt when absent, empty or not a text.
  static std::optional<std::string> Reason(std::string_view text);

  // The set IDs of a done-list text ("5,7"): entries split at ",", blanks around an entry
  // allowed. An entry that is not a whole decimal int32 (empty, "x", "1.5", too large) is
  // skipped, and so is an ID already taken, so the list holds each set once. None when the
  // text holds more than maxEntries entries: such a list is not read at all.
  static std::optional<std::vector<int>> ParseDoneSetIds(std::string_view text,
                                                         std::size_t maxEntries);
  // The IDs in decimal joined by "," without blanks; "" for none.
  static std::string JoinDoneSetIds(const std::vector<int>& ids);
};

}  // namespace lumora
