/*
 * Chooses the speech client once, when it is created: a non-empty speechKey selects the cloud
 * client, and changing the key later does not switch an existing one.
 */
#include "engine/speech/text_to_speech.h"

#include "engine/main/engine.h"
#include "engine/settings/settings.h"
#include "engine/speech/cloud_text_to_speech.h"
#include "engine/speech/local_text_to_speech.h"

namespace lumora::engine {

std::unique_ptr<TextToSpeech> TextToSpeech::Create(Engine& engine) {
  const Settings& s = engine.service<Settings>();
  if (!s.speechKey.empty()) {
    return std::make_unique<CloudTextToSpeech>(engine, s.textToSpeechUrl, s.speechKey);
  }
  return std::make_unique<LocalTextToSpeech>(engine);
}

}  // namespace lumora::engine
