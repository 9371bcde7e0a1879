#pragma once

#include <string>

#include "engine/speech/cloud_speech_service.h"
#include "engine/speech/text_to_speech.h"

namespace lumora::engine {

// Google Cloud Text-to-Speech over its REST interface: GET {base}/v1/voices?languageCode=
// and POST {base}/v1/text:synthesize with LINEAR16 output. The key travels in the
// X-Goog-Api-Key header only: never in an address, a log line or an error text.
class CloudTextToSpeech : public TextToSpeech {
 public:
  // base: the service's address without a trailing "/" ("https://texttospeech.googleapis.com").
  CloudTextToSpeech(Engine& engine, std::string base, std::string key);
  ~CloudTextToSpeech() override;

  void GetVoices(const std::string& languageCode) override;
  int Synthesize(const std::string& text, const Voice& voice, double pitch,
                 double speakingRate) override;

 private:
  CloudSpeechService service_;
};

}  // namespace lumora::engine
