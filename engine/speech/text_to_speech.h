#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/signal.h"
#include "engine/speech/voice.h"

namespace lumora::engine {

class Engine;

// A text-to-speech client: lists the voices of a language and synthesises text into 16-bit
// linear PCM. Every answer comes through the four signals on a later frame, on the main
// thread; requests are neither queued behind each other nor cancelled.
class TextToSpeech {
 public:
  virtual ~TextToSpeech() = default;

  // The cloud client when the speechKey setting is set, otherwise the local voice.
  static std::unique_ptr<TextToSpeech> Create(Engine& engine);

  // Asks for the voices of a language ("en-US"): voicesReceived or voicesFailed.
  virtual void GetVoices(const std::string& languageCode) = 0;
  // Synthesises plain text (not SSML) with the voice's first language code, name and
  // gender, at its natural sample rate; pitch in semitones from the voice's own (0 = as is),
  // speakingRate 1 = normal. Returns the request number that the answer carries:
  // synthesisDone or synthesisFailed.
  virtual int Synthesize(const std::string& text, const Voice& voice, double pitch,
                         double speakingRate) = 0;

  Signal<const std::vector<Voice>&> voicesReceived;  // the voices, in the service's order
  Signal<const std::string&> voicesFailed;           // the error text
  Signal<int, const AudioClipPtr&> synthesisDone;    // request number, the speech
  Signal<int, const std::string&> synthesisFailed;   // request number, the error text

 protected:
  // A new request number.
  int NextRequest() { return ++lastRequest_; }

 private:
  int lastRequest_ = 0;
};

}  // namespace lumora::engine
