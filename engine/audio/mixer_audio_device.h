#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_device.h"

struct Mix_Chunk;

namespace lumora::engine {

// The real device: SDL2_mixer channels. Each clip is converted once to the mixer's output
// format and kept while the clip lives; each voice takes a free channel.
class MixerAudioDevice : public AudioDevice {
 public:
  MixerAudioDevice();
  ~MixerAudioDevice() override;

  // False when no audio device could be opened (then every Play returns 0).
  bool ok() const { return open_; }

  int Play(const AudioClipPtr& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) override;
  void SetVolume(int voice, float volume) override;
  void Pause(int voice) override;
  void Resume(int voice) override;

 private:
  struct Chunk;
  Chunk* ChunkFor(const AudioClipPtr& clip);
  int ChannelOf(int voice) const;

  bool open_ = false;
  int frequency_ = 0;
  uint16_t format_ = 0;
  int channels_ = 0;
  std::map<const AudioClip*, std::unique_ptr<Chunk>> chunks_;
  std::vector<int> channelVoice_;  // channel -> the voice started on it last
  int nextVoice_ = 1;
};

}  // namespace lumora::engine
