#pragma once

#include <string>

#include "engine/speech/cloud_speech_service.h"
#include "engine/speech/speech_to_text.h"

namespace lumora::engine {

// Google Cloud Speech-to-Text over its REST interface: POST {base}/v1/speech:recognize with
// 16 kHz LINEAR16 audio, "en-US", word times and automatic punctuation. The key travels in
// the X-Goog-Api-Key header only.
class CloudSpeechToText : public SpeechToText {
 public:
  // base: the service's address without a trailing "/" ("https://speech.googleapis.com").
  CloudSpeechToText(Engine& engine, std::string base, std::string key);
  ~CloudSpeechToText() override;

  void Recognize(std::vector<int16_t> samples, int sampleRate = kSampleRate) override;

 private:
  CloudSpeechService service_;
};

}  // namespace lumora::engine
