#pragma once

#include <nlohmann/json_fwd.hpp>

namespace lumora::engine {

// The JSON value the engine reads and writes (keys keep their order), named for headers that
// only pass it on; engine/json/json_fields.h brings the whole library where JSON is read or
// written.
using Json = nlohmann::ordered_json;

}  // namespace lumora::engine
