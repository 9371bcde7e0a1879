#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/fields.h"
#include "engine/json/json_fields.h"
#include "engine/json/json_text.h"

namespace lumora::engine {

// Records to and from JSON by field name, from each record's Describe: one key per field in
// declaration order; int as a number, bool as true/false, text as a string, nested records
// as objects, lists as arrays. Reading ignores unknown keys, leaves fields whose key is
// absent or null as they were, and never reads references (pictures, objects) from JSON.
namespace json_record {

// The codec's options: references are written as null and skipped when read.
JsonReadOptions ReadOptions();

// Parses text into a JSON value; nullopt (with the reason in error) when it is not JSON.
std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);

// Reads a parsed object into fields; false (with the reason) for a non-object or a value of
// the wrong type, and then nothing was changed.
bool ReadInto(const Json& value, const std::function<void(Fields&)>& describe,
              const std::function<void()>& commit, std::string* error);

}  // namespace json_record

// The record as a JSON value.
template <DescribedRecord T>
Json ToJsonValue(const T& record) {
  return WriteFields([&](Fields& f) { const_cast<T&>(record).Describe(f); });
}

// Reads a JSON object into the record. On failure (not JSON, not an object, a value of the
// wrong type) the record is left as it was and the reason goes to error.
template <DescribedRecord T>
bool FromJsonValue(const Json& value, T& record, std::string* error = nullptr) {
  T copy = record;
  return json_record::ReadInto(
      value, [&](Fields& f) { copy.Describe(f); }, [&] { record = std::move(copy); }, error);
}

}  // namespace lumora::engine
