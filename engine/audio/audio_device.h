#pragma once

#include "engine/audio/audio_clip.h"

namespace lumora::engine {

// Where the audio engine's voices sound: the SDL mixer, or headless a recorder that only
// keeps time. A voice is one playing clip, named by the id the device gave it; an id is
// never reused, so an old voice never answers for a new one.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Starts the clip at a volume (0-1); returns the voice id, or 0 when it cannot play.
  // loop: it starts again at its end until it is stopped.
  virtual int Play(const AudioClipPtr& clip, float volume, bool loop) = 0;
  // Stops a voice; an ended or unknown voice: nothing.
  virtual void Stop(int voice) = 0;
  // Whether the voice still sounds.
  virtual bool IsPlaying(int voice) = 0;
  // Changes the volume of a sounding voice.
  virtual void SetVolume(int voice, float volume) = 0;
  // Holds a sounding voice where it is, and lets a held one go on from there. A held voice
  // still counts as playing (it has not ended).
  virtual void Pause(int voice) = 0;
  virtual void Resume(int voice) = 0;
};

}  // namespace lumora::engine
