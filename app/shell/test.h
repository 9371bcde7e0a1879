#pragma once

#include <string>

#include "engine/core/fields.h"

namespace lumora {

// A record with one text; nothing creates or reads it.
struct Test {
  std::string id;
  void Describe(engine::Fields& f) { f.Field("id", id); }
};

}  // namespace lumora
