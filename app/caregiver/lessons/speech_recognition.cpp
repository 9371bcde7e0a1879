/*
 * Wraps one speech-to-text client and passes what it reports on to the component's own signals.
 * Awake creates the client and connects it, so the handlers do nothing useful before then and test
 * for it. Recording and recognising are separate steps: a finished recording sets fresh_, and
 * RecognizeButtonOnClickHandler uses that flag up when the client accepts the recording.
 */
#include "app/caregiver/lessons/speech_recognition.h"

#include "engine/core/log.h"
#include "engine/main/engine.h"
#include "engine/speech/speech_to_text.h"

namespace lumora {

SpeechRecognition::SpeechRecognition() = default;

// Defined here, where SpeechToText is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
SpeechRecognition::~SpeechRecognition() = default;

void SpeechRecognition::Awake() {
  client_ = engine::SpeechToText::Create(engine());
  // Phrases given before Awake were kept in phrases_ and reach the client here.
  client_->SetPhrases(phrases_);
  client_->recognizeSucceeded.Connect(
      [this](const engine::RecognizeResponse& r) { recognizeSuccess.Emit(r); });
  client_->recognizeFailed.Connect([this](const std::string& e) { recognizeFailed.Emit(e); });
  client_->recordStarted.Connect([this] { startedRecord.Emit(); });
  client_->recordFailed.Connect([this] { recordFailed.Emit(); });
  client_->recordEnded.Connect([this](const engine::AudioClipPtr& clip) {
    // Set before endTalking is emitted, so a listener may ask for recognition from inside its
    // handler.
    fresh_ = true;
    std::vector<float> samples;
    if (clip) {
      samples.reserve(clip->samples().size());
      // Scales 16-bit samples by 32768: -32768 becomes -1, 16384 becomes 0.5 and 32767 stays just
      // under 1. A null clip leaves the list empty.
      for (int16_t v : clip->samples()) samples.push_back(static_cast<float>(v) / 32768.0f);
    }
    endTalking.Emit(clip, samples);
  });
}

void SpeechRecognition::Bind(engine::Methods& m) {
  m.Add("StartRecordButtonOnClickHandler", [this] { StartRecordButtonOnClickHandler(); });
  m.Add("StopRecordButtonOnClickHandler", [this] { StopRecordButtonOnClickHandler(); });
  m.Add("DetectThresholdButtonOnClickHandler", [this] { DetectThresholdButtonOnClickHandler(); });
  m.Add("RecognizeButtonOnClickHandler", [this] { RecognizeButtonOnClickHandler(); });
}

void SpeechRecognition::SetPhrases(std::vector<std::string> phrases) {
  phrases_ = std::move(phrases);
  if (client_) client_->SetPhrases(phrases_);
}

void SpeechRecognition::StartRecordButtonOnClickHandler() {
  fresh_ = false;
  if (client_) client_->StartRecording();
}

void SpeechRecognition::StopRecordButtonOnClickHandler() {
  if (client_) client_->StopRecording();
}

void SpeechRecognition::DetectThresholdButtonOnClickHandler() {
  if (client_ && !client_->DetectThreshold()) engine::Log::Debug("speech: no threshold measured");
}

void SpeechRecognition::RecognizeButtonOnClickHandler() {
  // Only a recording made since capture last started is sent, and only once: a capture that
  // failed never sends the one before again.
  if (!fresh_ || !client_ || !client_->RecognizeLastRecording()) {
    engine::Log::Debug("speech: no recording");
    return;
  }
  // Cleared only after the client took the recording, so a refused request can be tried again.
  fresh_ = false;
}

void SpeechRecognition::MicrophoneDeviceDropdownOnValueChangedEventHandler(int value) {
  if (client_ && !client_->Devices().empty()) client_->SelectDevice(value);
}

bool SpeechRecognition::HasRecording() const {
  return fresh_ && client_ && client_->lastRecording() &&
         !client_->lastRecording()->samples().empty();
}

}  // namespace lumora
