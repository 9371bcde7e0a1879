/*
 * Carries field values to and from JSON through a describe callback, which names the fields.
 * Reading goes in stages: Parse makes a value, ReadInto fills the fields that describe lists, and
 * commit runs only when all of them were read.
 */
#include "engine/json/json_record.h"

namespace lumora::engine {

namespace json_record {

JsonReadOptions ReadOptions() {
  JsonReadOptions o;
  o.strict = false;
  // An empty function would turn a reference into an error; this one is set and does nothing, so
  // the reference is skipped.
  o.readReference = [](ValueRef, const Json&, const std::string&) {};
  return o;
}

std::optional<Json> Parse(std::string_view text, std::string* error) {
  // The false switches exceptions off: text that is not JSON comes back as a discarded value.
  Json value = Json::parse(text.begin(), text.end(), nullptr, false);
  if (value.is_discarded()) {
    if (error) *error = text.empty() ? "empty reply" : "not JSON";
    return std::nullopt;
  }
  return value;
}

bool ReadInto(const Json& value, const std::function<void(Fields&)>& describe,
              const std::function<void()>& commit, std::string* error) {
  if (!value.is_object()) {
    if (error) *error = "not a JSON object";
    return false;
  }
  try {
    ReadFields(value, describe, ReadOptions());
  } catch (const FieldError& e) {
    if (error) *error = e.field() + ": " + e.what();
    return false;
  }
  // Outside the try block, so an exception from commit itself is not reported as a field error.
  commit();
  return true;
}

std::string WriteText(const std::function<void(Fields&)>& describe, InvalidText invalid) {
  const Json value = WriteFields(describe);
  if (invalid == InvalidText::kReplace) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  return value.dump();
}

bool ReadText(std::string_view text, const std::function<void(Fields&)>& describe,
              const std::function<void()>& commit, std::string* error) {
  const std::optional<Json> value = Parse(text, error);
  return value && ReadInto(*value, describe, commit, error);
}

}  // namespace json_record

bool HasKey(std::string_view text, std::string_view key) {
  const std::optional<Json> value = json_record::Parse(text);
  return value && value->is_object() && value->contains(key);
}

}  // namespace lumora::engine
