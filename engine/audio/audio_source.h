#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace lumora::engine {

class AudioEngine;

// A player of clips on an object. Play plays `clip` (a new Play or a Stop cuts the one
// before); PlayOneShot mixes a clip over it and plays out even when the clip is stopped.
// Everything the source plays stops when its object goes inactive or is destroyed.
class AudioSource : public Component {
 public:
  AudioClipPtr clip;         // the clip Play plays
  float volume = 1.0f;       // 0-1; also scales one-shots
  bool playOnAwake = false;  // plays clip when the object first becomes active
  bool loop = false;         // clip starts again at its end until it is stopped

  void Describe(Fields& f) override;
  void Bind(Methods& m) override;

  // Plays clip from its start, cutting the clip that played before.
  void Play();
  // Stops clip; one-shots play out.
  void Stop();
  // Holds clip where it is; UnPause goes on from there. Play and Stop end the hold.
  void Pause();
  void UnPause();
  bool paused() const { return paused_; }
  // Plays another clip once over whatever sounds, at volume x volumeScale.
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
  // Whether clip is playing (one-shots do not count; a held clip does not play).
  bool isPlaying();
  // How many one-shots of this source still sound.
  int playingOneShots();
  // Changes the volume of the clip and of the one-shots that still sound.
  void SetVolume(float v);

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  AudioEngine& audio();
  void StopAll();

  int voice_ = 0;
  bool paused_ = false;
  std::vector<std::pair<int, float>> oneShots_;  // voice, volume scale
};

}  // namespace lumora::engine
