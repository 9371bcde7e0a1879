#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/signal.h"
#include "engine/speech/recognize_response.h"

namespace lumora::engine {

class Engine;

// A speech-to-text client with microphone capture: records 16 kHz mono from the microphone
// and recognises 16-bit linear PCM. Answers come through the signals on a later frame, on
// the main thread.
class SpeechToText {
 public:
  static constexpr int kSampleRate = 16000;
  // The longest recording: it stops by itself then, under the cloud service's limit for one
  // request.
  static constexpr double kMaxRecordingSeconds = 15;
  // How long the noise threshold is measured.
  static constexpr double kThresholdSeconds = 0.5;

  explicit SpeechToText(Engine& engine);
  virtual ~SpeechToText();

  // The cloud client when the speechKey setting is set, otherwise the local recogniser.
  static std::unique_ptr<SpeechToText> Create(Engine& engine);

  // The words or phrases the caller expects to hear (the local recogniser hears only these).
  virtual void SetPhrases(std::vector<std::string> phrases) { phrases_ = std::move(phrases); }
  const std::vector<std::string>& phrases() const { return phrases_; }

  // Starts recording: recordStarted, or recordFailed without the microphone permission or a
  // device. A recording already running goes on; a threshold measurement gives way.
  bool StartRecording();
  // Stops recording: the samples become the last recording and recordEnded fires. A recording
  // stops by itself after kMaxRecordingSeconds.
  void StopRecording();
  bool recording() const { return recording_; }
  // The last recording (16 kHz mono), nullptr before the first.
  const AudioClipPtr& lastRecording() const { return lastRecording_; }

  // Recognises mono samples at a rate (resampled to 16 kHz when need be):
  // recognizeSucceeded or recognizeFailed.
  virtual void Recognize(std::vector<int16_t> samples, int sampleRate = kSampleRate) = 0;
  // Recognises the last recording; false, and nothing is sent, when there is none.
  bool RecognizeLastRecording();

  // The microphones there are, by name, and the one recorded from, chosen by its index in
  // that list (an index outside it changes nothing).
  std::vector<std::string> Devices() const;
  bool SelectDevice(int index);

  // Measures the microphone's noise: records kThresholdSeconds and keeps the loudest level
  // heard (0-1); false when no recording can start. Ignored while recording.
  bool DetectThreshold();
  bool detectingThreshold() const { return measuring_; }
  float threshold() const { return threshold_; }

  Signal<> recordStarted;                               // capture began
  Signal<> recordFailed;                                // no permission or no device
  Signal<const AudioClipPtr&> recordEnded;              // the recording
  Signal<const RecognizeResponse&> recognizeSucceeded;  // what was heard (maybe nothing)
  Signal<const std::string&> recognizeFailed;           // the error text

 protected:
  Engine& engine_;

 private:
  bool MicrophoneReady();
  void Pump();

  std::vector<std::string> phrases_;
  AudioClipPtr lastRecording_;
  bool recording_ = false;
  bool measuring_ = false;
  double startedAt_ = 0;
  float threshold_ = 0;
  int pumpId_ = 0;
};

}  // namespace lumora::engine
