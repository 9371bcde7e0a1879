#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/load_worker.h"
#include "engine/speech/speech_to_text.h"

struct ps_decoder_s;
struct cmd_ln_s;

namespace lumora::engine {

// The offline recogniser: pocketsphinx with the US English model and a grammar made of the
// phrases the caller expects, so it hears one of them or nothing. Words missing from the
// dictionary leave their phrase out of the grammar (logged). The audio is decoded a quarter
// of a second a frame; the answer has the shape of the cloud service's, with one result.
//
// Starting the recogniser (reading its model) and building a grammar take a long time, so
// they run on a worker thread of the recogniser's own, from the first frame and again
// whenever the phrases change; a recognition asked for meanwhile waits for them on later
// frames (headless, the pump waits for the worker, so answers keep their frame). The worker
// owns the decoder while it runs; the frame loop touches it only once the worker is done.
class LocalSpeechToText : public SpeechToText {
 public:
  explicit LocalSpeechToText(Engine& engine);
  ~LocalSpeechToText() override;

  void SetPhrases(std::vector<std::string> phrases) override;
  void Recognize(std::vector<int16_t> samples, int sampleRate = kSampleRate) override;

  // The phrases the grammar holds: those whose every word is in the dictionary, as
  // lower-case words joined by blanks. Waits for the worker.
  std::vector<std::string> GrammarPhrases();
  // The thread that started the recogniser (an empty id before it started).
  std::thread::id startedOn() const;

  // Decodes the next stretch of audio; the engine pump calls it.
  void Pump();

 private:
  struct Job {
    std::vector<int16_t> samples;
    std::size_t done = 0;
    bool started = false;
  };
  // A log line written by the worker, logged by the frame loop.
  struct Note {
    bool warning = false;
    std::string text;
  };
  // Worker side (or the frame loop while no worker runs).
  bool StartDecoder(std::vector<Note>& notes);
  std::vector<std::string> KnownPhrases(const std::vector<std::string>& phrases,
                                        std::vector<Note>& notes);
  bool LoadGrammar(const std::vector<std::string>& phrases, std::vector<Note>& notes);
  // Frame loop side.
  bool NeedsPreparing() const;
  void Prepare();
  bool Settled();
  void FlushNotes();
  void Finish();
  void Fail(const std::string& error);

  int pumpId_ = 0;
  // Written by the worker while preparing_ is set.
  cmd_ln_s* config_ = nullptr;
  ps_decoder_s* decoder_ = nullptr;
  bool failedToStart_ = false;
  bool hasGrammar_ = false;
  std::thread::id startedOn_;
  std::vector<Note> notes_;
  std::atomic<bool> preparing_{false};
  // The frame loop's own.
  bool grammarDirty_ = true;
  std::deque<Job> jobs_;
  LoadWorker worker_;
};

}  // namespace lumora::engine
