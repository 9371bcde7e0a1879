#include "engine/speech/speech_to_text.h"

#include "engine/audio/microphone.h"
#include "engine/core/log.h"
#include "engine/main/engine.h"
#include "engine/platform/platform.h"
#include "engine/settings/settings.h"
#include "engine/speech/cloud_speech_to_text.h"
#include "engine/speech/local_speech_to_text.h"

namespace lumora::engine {

SpeechToText::SpeechToText(Engine& engine) : engine_(engine) {}

SpeechToText::~SpeechToText() {
  if (recording_) engine_.service<Microphone>().Stop();
}

std::unique_ptr<SpeechToText> SpeechToText::Create(Engine& engine) {
  const Settings& s = engine.service<Settings>();
  if (!s.speechKey.empty()) {
    return std::make_unique<CloudSpeechToText>(engine, s.speechToTextUrl, s.speechKey);
  }
  return std::make_unique<LocalSpeechToText>(engine);
}

bool SpeechToText::StartRecording() {
  if (recording_) return true;
  if (!engine_.service<Platform>().HasPermission(Permission::kMicrophone)) {
    Log::Info("speech: no microphone permission");
    recordFailed.Emit();
    return false;
  }
  if (!engine_.service<Microphone>().Start(kSampleRate)) {
    recordFailed.Emit();
    return false;
  }
  recording_ = true;
  recordStarted.Emit();
  return true;
}

void SpeechToText::StopRecording() {
  if (!recording_) return;
  recording_ = false;
  Microphone& mic = engine_.service<Microphone>();
  std::vector<int16_t> samples = mic.Stop();
  const int rate = mic.rate() > 0 ? mic.rate() : kSampleRate;
  lastRecording_ = std::make_shared<AudioClip>("recording", std::move(samples), rate);
  recordEnded.Emit(lastRecording_);
}

bool SpeechToText::RecognizeLastRecording() {
  if (!lastRecording_ || lastRecording_->samples().empty()) return false;
  Recognize(lastRecording_->samples(), lastRecording_->rate());
  return true;
}

}  // namespace lumora::engine
