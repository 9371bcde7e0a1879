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

  int Play(const AudioClipPtr& clip, float volume, bool loop) override;
  void Stop(int voice) override { voices_.erase(voice); }
  bool IsPlaying(int voice) override;
  void SetVolume(int voice, float volume) override {}
  void Pause(int voice) override;
  void Resume(int voice) override;

 private:
  struct Voice {
    double end = 0;        // frame time at which it ends, while it sounds
    double left = 0;       // seconds still to play, while it is held
    bool paused = false;
  };
  const Time& time_;
  std::unordered_map<int, Voice> voices_;
  int nextVoice_ = 1;
};

}  // namespace lumora::engine
