/*
 * Plays clips through SDL_mixer channels. A play finds or builds the clip's converted chunk,
 * starts it on a free channel and notes a new voice id for that channel; the other calls look the
 * channel up by id. When a channel is reused its id is overwritten, so calls with the old id no
 * longer reach it. Converted chunks are cached by clip address, and those no longer needed are
 * freed during a later play.
 */
#include "engine/audio/mixer_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"

namespace lumora::engine {

namespace {
constexpr int kChannels = 32;
// Maps 0-1 onto the mixer's 0-128 and clamps what lies outside: 0.5 gives 64, and 1.5 gives 128.
int MixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME); }
}  // namespace

// A clip converted to the mixer's format. The clip is held weakly: when it is gone and no
// channel plays it, the chunk is freed.
struct MixerAudioDevice::Chunk {
  std::weak_ptr<const AudioClip> clip;
  // Mix_QuickLoad_RAW does not copy, so chunk points into this buffer, which must not be resized
  // or freed while chunk exists.
  std::vector<uint8_t> bytes;
  Mix_Chunk* chunk = nullptr;
  // The destructor's body runs before the members are destroyed, so the mixer lets go of the chunk
  // while bytes still exists.
  ~Chunk() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

MixerAudioDevice::MixerAudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("no audio: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Warning(std::string("no audio device: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // The device may have opened with other values than those asked for; ChunkFor converts to what
  // is reported here.
  Mix_QuerySpec(&frequency_, &format_, &channels_);
  Mix_AllocateChannels(kChannels);
  // Voice ids start at 1, so 0 marks a channel that has not been used yet.
  channelVoice_.assign(kChannels, 0);
  open_ = true;
}

MixerAudioDevice::~MixerAudioDevice() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  // The chunks call Mix_FreeChunk as they go, so they are cleared before the mixer is closed.
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerAudioDevice::Chunk* MixerAudioDevice::ChunkFor(const AudioClipPtr& clip) {
  // Chunks of clips that are gone and no longer sound are freed first.
  for (auto it = chunks_.begin(); it != chunks_.end();) {
    bool sounding = false;
    for (int ch = 0; ch < kChannels && !sounding; ++ch) {
      // Mix_GetChunk still names a channel's last chunk after it has ended, so Mix_Playing has to
      // hold as well.
      sounding = Mix_Playing(ch) && Mix_GetChunk(ch) == it->second->chunk;
    }
    if (it->second->clip.expired() && !sounding) {
      it = chunks_.erase(it);
    } else {
      ++it;
    }
  }
  // A new clip can be allocated at the address of one that is gone while the old chunk still
  // sounds. The expired check keeps the old sound from being played for the new clip.
  if (auto it = chunks_.find(clip.get()); it != chunks_.end() && !it->second->clip.expired()) {
    return it->second.get();
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()), clip->rate(),
                        format_, static_cast<Uint8>(channels_), frequency_) < 0) {
    Log::Warning("clip " + clip->name() + " cannot be converted: " + SDL_GetError());
    return nullptr;
  }
  auto c = std::make_unique<Chunk>();
  c->clip = clip;
  const std::size_t inBytes = clip->samples().size() * sizeof(int16_t);
  cvt.len = static_cast<int>(inBytes);
  // SDL converts in place and needs room for the largest intermediate step, len times len_mult,
  // which can exceed the final size.
  c->bytes.resize(inBytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
  std::memcpy(c->bytes.data(), clip->samples().data(), inBytes);
  cvt.buf = c->bytes.data();
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    Log::Warning("clip " + clip->name() + " not converted: " + SDL_GetError());
    return nullptr;
  }
  // Trimmed to the converted length before the chunk is made, since the chunk takes both the
  // address and the size.
  c->bytes.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
  c->chunk = Mix_QuickLoad_RAW(c->bytes.data(), static_cast<Uint32>(c->bytes.size()));
  if (!c->chunk) return nullptr;
  Chunk* raw = c.get();
  chunks_[clip.get()] = std::move(c);
  return raw;
}

int MixerAudioDevice::Play(const AudioClipPtr& clip, float volume, bool loop) {
  if (!open_ || !clip || clip->samples().empty() || clip->rate() <= 0) return 0;
  Chunk* c = ChunkFor(clip);
  if (!c) return 0;
  // Channel -1 asks for any free one, and the call fails when all 32 are busy. A loop count of -1
  // repeats without end, while 0 plays once.
  const int ch = Mix_PlayChannel(-1, c->chunk, loop ? -1 : 0);
  if (ch < 0 || ch >= kChannels) return 0;
  // A channel keeps the volume of its previous sound, so it is set on each play.
  Mix_Volume(ch, MixVolume(volume));
  const int id = nextVoice_++;
  channelVoice_[ch] = id;
  return id;
}

int MixerAudioDevice::ChannelOf(int voice) const {
  for (int ch = 0; ch < kChannels; ++ch) {
    if (channelVoice_[ch] == voice) return ch;
  }
  return -1;
}

void MixerAudioDevice::Stop(int voice) {
  const int ch = ChannelOf(voice);
  if (ch >= 0 && Mix_Playing(ch)) Mix_HaltChannel(ch);
}

bool MixerAudioDevice::IsPlaying(int voice) {
  const int ch = ChannelOf(voice);
  // Mix_Playing also counts paused channels, so a held voice still reports as playing.
  return ch >= 0 && Mix_Playing(ch) != 0;
}

void MixerAudioDevice::SetVolume(int voice, float volume) {
  const int ch = ChannelOf(voice);
  if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

void MixerAudioDevice::Pause(int voice) {
  const int ch = ChannelOf(voice);
  if (ch >= 0 && Mix_Playing(ch)) Mix_Pause(ch);
}

void MixerAudioDevice::Resume(int voice) {
  const int ch = ChannelOf(voice);
  if (ch >= 0 && Mix_Paused(ch)) Mix_Resume(ch);
}

}  // namespace lumora::engine
