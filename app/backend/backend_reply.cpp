/*
 * Looks up single keys in a reply's JSON object and converts the done-list between text and IDs.
 * Nothing is kept between calls: each status or reason query parses the text again.
 */
#include "app/backend/backend_reply.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <unordered_set>

#include "engine/json/json_record.h"

namespace lumora {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// A key's value of a JSON object reply, or nullptr.
const engine::Json* Member(const std::optional<engine::Json>& reply, const char* key) {
  // The returned pointer points into `reply`, so the caller must keep the reply alive while using
  // it.
  if (!reply || !reply->is_object()) return nullptr;
  auto it = reply->find(key);
  return it == reply->end() ? nullptr : &*it;
}

std::optional<std::string> TextMember(std::string_view text, const char* key) {
  const std::optional<engine::Json> reply = engine::json_record::Parse(text);
  const engine::Json* value = Member(reply, key);
  if (!value || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

}  // namespace

bool BackendReply::HasStatus(std::string_view text) {
  const std::optional<engine::Json> reply = engine::json_record::Parse(text);
  const engine::Json* status = Member(reply, "status");
  // A status of any type counts, so for {"status": 5} this is true while Status gives "".
  return status && !status->is_null();
}

std::string BackendReply::Status(std::string_view text) {
  return TextMember(text, "status").value_or("");
}

std::optional<std::string> BackendReply::Reason(std::string_view text) {
  std::optional<std::string> reason = TextMember(text, "reason");
  if (reason && reason->empty()) return std::nullopt;
  return reason;
}

std::optional<std::vector<int>> BackendReply::ParseDoneSetIds(std::string_view text,
                                                              std::size_t maxEntries) {
  const auto commas = static_cast<std::size_t>(std::count(text.begin(), text.end(), ','));
  // There is one more entry than commas: with maxEntries 2, "5,7" (one comma) passes and "5,7,9"
  // (two) is refused before anything is reserved.
  if (commas >= maxEntries) return std::nullopt;
  std::vector<int> ids;
  std::unordered_set<int> taken;
  taken.reserve(commas + 1);
  // The first occurrence fixes an ID's place: "5, x,5,7" gives 5, 7. Empty text is one empty entry
  // and gives an empty list, not nullopt.
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view entry = TrimBlanks(text.substr(0, comma));
    int32_t id = 0;
    if (!entry.empty()) {
      const char* end = entry.data() + entry.size();
      const auto [at, error] = std::from_chars(entry.data(), end, id);
      // from_chars stops at the first character it can't use: "1.5" reads 1 and stops at the
      // point, so `at` must have reached the end.
      const bool whole = error == std::errc() && at == end;
      if (whole && taken.insert(id).second) ids.push_back(id);
    }
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return ids;
}

std::string BackendReply::JoinDoneSetIds(const std::vector<int>& ids) {
  std::string out;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) out += ',';
    out += std::to_string(ids[i]);
  }
  return out;
}

}  // namespace lumora
