#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json_record.h"

namespace lumora::engine {

// Reads a bare JSON array of records, which the record codec cannot read by itself, by
// wrapping it as the value of the single key "data" of an object.
class JsonHelper {
 public:
  // The object a bare array is read through.
  template <class T>
  struct Wrapper {
    std::vector<T> data;
    void Describe(Fields& f) { f.Field("data", data); }
  };

  // The array's records in order; nullopt when text is not a JSON array of such records.
  template <class T>
  static std::optional<std::vector<T>> GetArray(std::string_view text,
                                                std::string* error = nullptr) {
    // The text is parsed before it is wrapped, so no reply can reshape the wrapper.
    const std::optional<Json> value = json_record::Parse(text, error);
    if (!value) return std::nullopt;
    if (!value->is_array()) {
      if (error) *error = "not a JSON array";
      return std::nullopt;
    }
    Json wrapped = Json::object();
    wrapped["data"] = *value;
    Wrapper<T> wrapper;
    if (!FromJsonValue(wrapped, wrapper, error)) return std::nullopt;
    return std::move(wrapper.data);
  }
};

}  // namespace lumora::engine
