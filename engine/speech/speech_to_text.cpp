/*
 * Captures the microphone for a recording or a noise measurement and passes recordings to the
 * recogniser a derived class supplies. The two captures exclude each other and share the
 * microphone and startedAt_; Pump watches the elapsed time and ends whichever has run its length.
 * StopRecording turns the samples into lastRecording_, which RecognizeLastRecording hands to
 * Recognize.
 */
#include "engine/speech/speech_to_text.h"

#include <algorithm>
#include <cstdlib>

#include "engine/audio/microphone.h"
#include "engine/core/log.h"
#include "engine/main/engine.h"
#include "engine/platform/platform.h"
#include "engine/settings/settings.h"
#include "engine/speech/cloud_speech_to_text.h"
#include "engine/speech/local_speech_to_text.h"

namespace lumora::engine {

SpeechToText::SpeechToText(Engine& engine) : engine_(engine) {
  // Pump is not virtual, so a derived class with a Pump of its own registers it separately and
  // both run.
  pumpId_ = engine_.AddPump([this] { Pump(); });
}

SpeechToText::~SpeechToText() {
  engine_.RemovePump(pumpId_);
  if (recording_ || measuring_) engine_.service<Microphone>().Stop();
}

std::unique_ptr<SpeechToText> SpeechToText::Create(Engine& engine) {
  const Settings& s = engine.service<Settings>();
  if (!s.speechKey.empty()) {
    return std::make_unique<CloudSpeechToText>(engine, s.speechToTextUrl, s.speechKey);
  }
  return std::make_unique<LocalSpeechToText>(engine);
}

bool SpeechToText::MicrophoneReady() {
  if (!engine_.service<Platform>().HasPermission(Permission::kMicrophone)) {
    Log::Info("speech: no microphone permission");
    return false;
  }
  return engine_.service<Microphone>().Start(kSampleRate);
}

bool SpeechToText::StartRecording() {
  if (recording_) return true;
  // The abandoned measurement leaves threshold_ as it was.
  if (measuring_) {
    engine_.service<Microphone>().Stop();
    measuring_ = false;
  }
  if (!MicrophoneReady()) {
    recordFailed.Emit();
    return false;
  }
  recording_ = true;
  startedAt_ = engine_.time().time;
  recordStarted.Emit();
  return true;
}

void SpeechToText::StopRecording() {
  if (!recording_) return;
  // Cleared before recordEnded fires, so a handler can start the next recording at once.
  recording_ = false;
  Microphone& mic = engine_.service<Microphone>();
  std::vector<int16_t> samples = mic.Stop();
  const int rate = mic.rate() > 0 ? mic.rate() : kSampleRate;
  lastRecording_ = std::make_shared<AudioClip>("recording", std::move(samples), rate);
  recordEnded.Emit(lastRecording_);
}

std::vector<std::string> SpeechToText::Devices() const {
  return engine_.service<Microphone>().DeviceNames();
}

bool SpeechToText::SelectDevice(int index) {
  const std::vector<std::string> names = Devices();
  if (index < 0 || index >= static_cast<int>(names.size())) return false;
  engine_.service<Microphone>().SetDevice(names[static_cast<std::size_t>(index)]);
  return true;
}

bool SpeechToText::DetectThreshold() {
  if (recording_ || measuring_) return false;
  if (!MicrophoneReady()) return false;
  measuring_ = true;
  startedAt_ = engine_.time().time;
  return true;
}

void SpeechToText::Pump() {
  // The epsilon lets a sum of frame times that falls a hair short of the limit count as reaching
  // it.
  const double elapsed = engine_.time().time - startedAt_ + kTimeEpsilon;
  if (recording_ && elapsed >= kMaxRecordingSeconds) {
    Log::Info("speech: the recording reached its longest and stopped");
    StopRecording();
  } else if (measuring_ && elapsed >= kThresholdSeconds) {
    measuring_ = false;
    int peak = 0;
    // The peak is an int because 32768, the magnitude of the lowest sample, does not fit int16_t.
    // That peak gives a threshold of 1.0, and 8192 gives 0.25.
    for (int16_t v : engine_.service<Microphone>().Stop()) peak = std::max(peak, std::abs(int{v}));
    threshold_ = static_cast<float>(peak) / 32768.0f;
  }
}

bool SpeechToText::RecognizeLastRecording() {
  if (!lastRecording_ || lastRecording_->samples().empty()) return false;
  Recognize(lastRecording_->samples(), lastRecording_->rate());
  return true;
}

}  // namespace lumora::engine
