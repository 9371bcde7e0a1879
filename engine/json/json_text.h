#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/fields.h"

namespace lumora::engine {

// Records to and from JSON text, for code that sees only the text: the same codec as
// json_record.h (one key per field in declaration order, unknown keys ignored, references
// never read), without the JSON library in the including file.
namespace json_record {

// How text that is not valid UTF-8 is written.
enum class InvalidText { kThrow, kReplace };

// The fields as compact JSON text; kThrow throws on text that is not UTF-8, kReplace writes
// replacement characters instead.
std::string WriteText(const std::function<void(Fields&)>& describe,
                      InvalidText invalid = InvalidText::kThrow);
// Parses text and reads the object into fields; false (with the reason) when it is not JSON,
// not an object, or has a value of the wrong type, and then commit was not called.
bool ReadText(std::string_view text, const std::function<void(Fields&)>& describe,
              const std::function<void()>& commit, std::string* error);

}  // namespace json_record

// The record as JSON text (compact).
template <DescribedRecord T>
std::string ToJson(const T& record,
                   json_record::InvalidText invalid = json_record::InvalidText::kThrow) {
  return json_record::WriteText([&](Fields& f) { const_cast<T&>(record).Describe(f); }, invalid);
}

// Reads JSON text into the record. On failure (not JSON, not an object, a value of the wrong
// type) the record is left as it was and the reason goes to error.
template <DescribedRecord T>
bool FromJson(std::string_view text, T& record, std::string* error = nullptr) {
  T copy = record;
  return json_record::ReadText(
      text, [&](Fields& f) { copy.Describe(f); }, [&] { record = std::move(copy); }, error);
}

// Whether text is a JSON object with this top-level key (null values count as present).
bool HasKey(std::string_view text, std::string_view key);

}  // namespace lumora::engine
