#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/fields.h"
#include "engine/core/json_fwd.h"

namespace lumora::engine {

// A field that could not be read, with the dotted path of the field.
class FieldError : public std::runtime_error {
 public:
  FieldError(std::string field, const std::string& message)
      : std::runtime_error(message), field_(std::move(field)) {}
  const std::string& field() const { return field_; }

 private:
  std::string field_;
};

struct JsonReadOptions {
  // Unknown keys are errors (scene files) or skipped (records from the network).
  bool strict = false;
  // Reads references (objects, components, sprites, clips, events); nullptr: they are errors.
  std::function<void(ValueRef ref, const Json& value, const std::string& field)> readReference;
};

struct JsonWriteOptions {
  // Writes references; nullptr: they are written as null.
  std::function<Json(ValueRef ref)> writeReference;
};

// Reads the fields of a described thing from a JSON object. Absent keys and JSON null leave
// the defaults; a value of the wrong type is a FieldError.
void ReadFields(const Json& object, const std::function<void(Fields&)>& describe,
                const JsonReadOptions& options, const std::string& path = "");
void ReadValue(ValueRef ref, const Json& value, const JsonReadOptions& options,
               const std::string& path);

// Writes the fields in declaration order.
Json WriteFields(const std::function<void(Fields&)>& describe,
                 const JsonWriteOptions& options = {});
Json WriteValue(ValueRef ref, const JsonWriteOptions& options = {});

}  // namespace lumora::engine
