/*
 * Gives each voice an end in frame time and compares it with the clock when asked, swapping that
 * end for the seconds left while the voice is held.
 */
#include "engine/audio/recording_audio_device.h"

#include <algorithm>
#include <limits>

namespace lumora::engine {

int RecordingAudioDevice::Play(const AudioClipPtr& clip, float volume, bool loop) {
  const int id = nextVoice_++;
  const double length = clip ? clip->length() : 0.0;
  // A loop sounds until it is stopped.
  const double end =
      loop && length > 0 ? std::numeric_limits<double>::infinity() : time_.time + length;
  voices_[id] = Voice{end, 0, false};
  return id;
}

bool RecordingAudioDevice::IsPlaying(int voice) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  if (it->second.paused) return true;
  // An ended voice is forgotten the first time it is asked about.
  if (time_.time + kTimeEpsilon >= it->second.end) {
    voices_.erase(it);
    return false;
  }
  return true;
}

void RecordingAudioDevice::Pause(int voice) {
  if (!IsPlaying(voice)) return;
  // IsPlaying has just found the voice, so this lookup does not add an entry.
  Voice& v = voices_[voice];
  if (v.paused) return;
  // A 3 s clip started at 10 and held at 11 keeps 2 s; resumed at 20, it ends at 22. A loop's
  // remainder stays infinite.
  v.left = std::max(0.0, v.end - time_.time);
  v.paused = true;
}

void RecordingAudioDevice::Resume(int voice) {
  const auto it = voices_.find(voice);
  if (it == voices_.end() || !it->second.paused) return;
  it->second.end = time_.time + it->second.left;
  it->second.paused = false;
}

}  // namespace lumora::engine
