#include "engine/audio/recording_audio_device.h"

namespace lumora::engine {

int RecordingAudioDevice::Play(const AudioClipPtr& clip, float volume) {
  const int id = nextVoice_++;
  voices_[id] = time_.time + (clip ? clip->length() : 0.0);
  return id;
}

bool RecordingAudioDevice::IsPlaying(int voice) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  if (time_.time + kTimeEpsilon >= it->second) {
    voices_.erase(it);
    return false;
  }
  return true;
}

}  // namespace lumora::engine
