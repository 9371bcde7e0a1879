#pragma once

#include <string>
#include <vector>

#include "engine/speech/text_to_speech.h"

namespace lumora::testing {

// A text-to-speech client for tests: lists the voices it is given, and answers every synthesis
// on the next frame with a short silent clip, keeping the texts it was asked to say.
class RecordingVoice : public engine::TextToSpeech {
 public:
  // Six standard voices: the app's rule picks the fifth.
  static std::vector<engine::Voice> StandardVoices(int count = 6);

  RecordingVoice(engine::Engine& engine, std::vector<engine::Voice> voices);
  ~RecordingVoice() override;

  void GetVoices(const std::string& languageCode) override;
  int Synthesize(const std::string& text, const engine::Voice& voice, double pitch,
                 double speakingRate) override;

  struct Request {
    std::string text;
    engine::Voice voice;
    double pitch;
    double speakingRate;
  };
  const std::vector<Request>& requests() const { return requests_; }
  std::vector<std::string> texts() const;

 private:
  engine::Engine& engine_;
  std::vector<engine::Voice> voices_;
  std::vector<Request> requests_;
  std::vector<int> due_;
  int pump_ = 0;
  bool voicesDue_ = false;
};

}  // namespace lumora::testing
