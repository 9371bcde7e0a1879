#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/speech/text_to_speech.h"

namespace lumora::engine {

// The offline voice: espeak-ng, synchronous, en-US. Its voices are listed in the shape the
// cloud service gives ("en-US-Standard-A" to "-J", each with a gender and espeak's own
// sample rate), so a choice of voice made for the cloud list finds one here too. Answers
// come on the next frame.
class LocalTextToSpeech : public TextToSpeech {
 public:
  explicit LocalTextToSpeech(Engine& engine);
  ~LocalTextToSpeech() override;

  void GetVoices(const std::string& languageCode) override;
  int Synthesize(const std::string& text, const Voice& voice, double pitch,
                 double speakingRate) override;

  // The local voices (all en-US).
  static std::vector<Voice> Voices();
  // espeak-ng's output rate; 0 when it could not start.
  static int SampleRate();

  // Answers the requests made since the last frame; the engine pump calls it.
  void Pump();

 private:
  struct Job {
    bool voices = false;
    int id = 0;
    std::string text;
    Voice voice;
    double pitch = 0;
    double speakingRate = 1;
  };
  void Run(const Job& job);

  Engine& engine_;
  int pumpId_ = 0;
  std::deque<Job> jobs_;
};

}  // namespace lumora::engine
