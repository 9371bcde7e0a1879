#pragma once

#include <unordered_map>

#include "engine/audio/audio_device.h"
#include "engine/core/time.h"

namespace lumora::engine {

// The headless device: no sound, but every voice lasts its clip's length in frame time, so
// players see a clip end as they would with a real device.
class RecordingAudioDevice : public AudioDevice {
 public:
  explicit RecordingAudioDevice(const Time& time) : time_(time) {}

  int Play(const AudioClipPtr& clip, float volume) override;
  void Stop(int voice) override { voices_.erase(voice); }
  bool IsPlaying(int voice) override;
  void SetVolume(int voice, float volume) override {}

 private:
  const Time& time_;
  std::unordered_map<int, double> voices_;  // voice -> frame time at which it ends
  int nextVoice_ = 1;
};

}  // namespace lumora::engine
