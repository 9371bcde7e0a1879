/*
 * Stands in for a speech service by answering from a pump on the engine. GetVoices and Synthesize
 * just note what is due; the pump emits it later, so callers get their id before the answer
 * arrives.
 */
#include "tests/support/recording_voice.h"

#include "engine/main/engine.h"

namespace lumora::testing {

std::vector<engine::Voice> RecordingVoice::StandardVoices(int count) {
  std::vector<engine::Voice> v;
  for (int i = 0; i < count; ++i) {
    v.push_back({{"en-US"},
                 "en-US-Standard-" + std::string(1, static_cast<char>('A' + i)),
                 i % 2 ? "MALE" : "FEMALE",
                 24000});
  }
  return v;
}

RecordingVoice::RecordingVoice(engine::Engine& engine, std::vector<engine::Voice> voices)
    : engine_(engine), voices_(std::move(voices)) {
  pump_ = engine_.AddPump([this] {
    if (voicesDue_) {
      voicesDue_ = false;
      voicesReceived.Emit(voices_);
    }
    // Taken out before emitting: a listener that asks for more speech fills due_ for the next
    // pump, not the list being walked.
    std::vector<int> due = std::move(due_);
    due_.clear();
    for (int id : due) {
      // 12000 zero samples at 24000 a second, half a second of silence.
      auto clip = std::make_shared<engine::AudioClip>("speech", std::vector<int16_t>(12000), 24000);
      synthesisDone.Emit(id, clip);
    }
  });
}

// The pump captures this, so it must not outlive the object.
RecordingVoice::~RecordingVoice() { engine_.RemovePump(pump_); }

void RecordingVoice::GetVoices(const std::string&) { voicesDue_ = true; }

int RecordingVoice::Synthesize(const std::string& text, const engine::Voice& voice, double pitch,
                               double speakingRate) {
  requests_.push_back({text, voice, pitch, speakingRate});
  const int id = NextRequest();
  due_.push_back(id);
  return id;
}

std::vector<std::string> RecordingVoice::texts() const {
  std::vector<std::string> out;
  for (const auto& r : requests_) out.push_back(r.text);
  return out;
}

}  // namespace lumora::testing
