#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace lumora::engine {

// A voice of a text-to-speech service, as the cloud service lists it.
struct Voice {
  std::vector<std::string> languageCodes;  // "en-US", ...
  std::string name;                        // "en-US-Standard-C"
  std::string ssmlGender;                  // "FEMALE", "MALE" or "NEUTRAL"
  int32_t naturalSampleRateHertz = 0;      // the rate its audio is made at

  void Describe(Fields& f) {
    f.Field("languageCodes", languageCodes)
        .Field("name", name)
        .Field("ssmlGender", ssmlGender)
        .Field("naturalSampleRateHertz", naturalSampleRateHertz);
  }
};

}  // namespace lumora::engine
