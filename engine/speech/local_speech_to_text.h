#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/speech/speech_to_text.h"

struct ps_decoder_s;
struct cmd_ln_s;

namespace lumora::engine {

// The offline recogniser: pocketsphinx with the US English model and a grammar made of the
// phrases the caller expects, so it hears one of them or nothing. Words missing from the
// dictionary leave their phrase out of the grammar (logged). The audio is decoded a quarter
// of a second a frame; the answer has the shape of the cloud service's, with one result.
class LocalSpeechToText : public SpeechToText {
 public:
  explicit LocalSpeechToText(Engine& engine);
  ~LocalSpeechToText() override;

  void SetPhrases(std::vector<std::string> phrases) override;
  void Recognize(std::vector<int16_t> samples, int sampleRate = kSampleRate) override;

  // The phrases the grammar holds: those whose every word is in the dictionary, as
  // lower-case words joined by blanks.
  std::vector<std::string> GrammarPhrases();

  // Decodes the next stretch of audio; the engine pump calls it.
  void Pump();

 private:
  struct Job {
    std::vector<int16_t> samples;
    std::size_t done = 0;
    bool started = false;
  };
  bool Ready();
  bool LoadGrammar();
  void Finish();
  void Fail(const std::string& error);

  int pumpId_ = 0;
  cmd_ln_s* config_ = nullptr;
  ps_decoder_s* decoder_ = nullptr;
  bool failedToStart_ = false;
  bool grammarDirty_ = true;
  bool hasGrammar_ = false;
  std::deque<Job> jobs_;
};

}  // namespace lumora::engine
