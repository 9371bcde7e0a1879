#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"

namespace lumora::engine {

class Engine;

// One play of a clip, as the headless engine records it.
struct PlayRecord {
  std::string clip;      // the clip's name (its catalogue key or resource name)
  bool oneShot = false;  // PlayOneShot (mixed over the source's clip) or Play
  double time = 0;       // frame time of the play
  float volume = 1;      // the volume it started at
};

// The engine's sound (a service): voices on the SDL mixer in the real program; headless, a
// device that keeps each voice for its clip's length in frame time and a log of every play.
class AudioEngine {
 public:
  explicit AudioEngine(Engine& engine);
  ~AudioEngine();

  // Starts a clip; returns its voice id (0 when nothing plays: no clip, or no device).
  int Play(const AudioClipPtr& clip, float volume, bool oneShot, bool loop = false);
  void Stop(int voice);
  bool IsPlaying(int voice);
  void SetVolume(int voice, float volume);
  // Holds a voice where it is / lets it go on; a held voice still counts as playing.
  void Pause(int voice);
  void Resume(int voice);

  // Headless: every play so far, in order. Empty in the real program.
  const std::vector<PlayRecord>& plays() const { return plays_; }
  void ClearPlays() { plays_.clear(); }

 private:
  Engine& engine_;
  std::unique_ptr<AudioDevice> device_;
  bool recording_;
  std::vector<PlayRecord> plays_;
};

}  // namespace lumora::engine
