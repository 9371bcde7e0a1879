#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace lumora::engine {

// One recognised word, with its times as the cloud service writes them ("1.300s").
struct WordInfo {
  std::string startTime;
  std::string endTime;
  std::string word;
  void Describe(Fields& f) {
    f.Field("startTime", startTime).Field("endTime", endTime).Field("word", word);
  }
};

// One reading of what was said.
struct SpeechRecognitionAlternative {
  std::string transcript;
  float confidence = 0;
  std::vector<WordInfo> words;
  void Describe(Fields& f) {
    f.Field("transcript", transcript).Field("confidence", confidence).Field("words", words);
  }
};

// The readings of one stretch of speech, the likeliest first.
struct SpeechRecognitionResult {
  std::vector<SpeechRecognitionAlternative> alternatives;
  int32_t channelTag = 0;
  std::string languageCode;
  void Describe(Fields& f) {
    f.Field("alternatives", alternatives)
        .Field("channelTag", channelTag)
        .Field("languageCode", languageCode);
  }
};

// The answer to a recognise request, as the cloud service gives it; no results when nothing
// was heard.
struct RecognizeResponse {
  std::vector<SpeechRecognitionResult> results;
  void Describe(Fields& f) { f.Field("results", results); }
};

}  // namespace lumora::engine
