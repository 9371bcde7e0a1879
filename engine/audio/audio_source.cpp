/*
 * Turns a component's play, hold and stop calls into voice calls on the engine's shared
 * AudioEngine service. The source keeps one voice id for its main clip and a list of one-shot
 * voices with their scales. Ids of voices that have ended are dropped late, when the source is
 * next asked about them or starts another one-shot. Deactivation and destruction both end in
 * StopAll, which returns early when nothing is left to stop.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_engine.h"
#include "engine/main/engine.h"

namespace lumora::engine {

void AudioSource::Describe(Fields& f) {
  f.Field("clip", clip);
  f.Field("volume", volume);
  f.Field("playOnAwake", playOnAwake);
  f.Field("loop", loop);
}

void AudioSource::Bind(Methods& m) {
  m.Add("Play", [this] { Play(); });
  m.Add("Stop", [this] { Stop(); });
  m.Add("Pause", [this] { Pause(); });
  m.Add("UnPause", [this] { UnPause(); });
}

AudioEngine& AudioSource::audio() { return engine().service<AudioEngine>(); }

void AudioSource::Awake() {
  if (playOnAwake && clip) Play();
}

void AudioSource::Play() {
  AudioEngine& a = audio();
  a.Stop(voice_);
  paused_ = false;
  voice_ = a.Play(clip, volume, false, loop);
}

void AudioSource::Stop() {
  audio().Stop(voice_);
  voice_ = 0;
  paused_ = false;
}

void AudioSource::Pause() {
  // isPlaying clears the id of a clip that has ended, so paused_ is set only while voice_ names a
  // live voice.
  if (paused_ || !isPlaying()) return;
  audio().Pause(voice_);
  paused_ = true;
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  audio().Resume(voice_);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  AudioEngine& a = audio();
  std::erase_if(oneShots_, [&](const auto& v) { return !a.IsPlaying(v.first); });
  // Id 0 means nothing started and is not kept. The scale is stored so that SetVolume can apply it
  // again: volume 0.5 and scale 0.4 start at 0.2, and SetVolume(1) raises that voice to 0.4.
  if (int v = a.Play(oneShot, volume * volumeScale, true)) oneShots_.emplace_back(v, volumeScale);
}

bool AudioSource::isPlaying() {
  // Tested first because the engine still counts a held voice as playing.
  if (paused_) return false;
  if (voice_ && !audio().IsPlaying(voice_)) voice_ = 0;
  return voice_ != 0;
}

int AudioSource::playingOneShots() {
  AudioEngine& a = audio();
  std::erase_if(oneShots_, [&](const auto& v) { return !a.IsPlaying(v.first); });
  return static_cast<int>(oneShots_.size());
}

void AudioSource::SetVolume(float v) {
  volume = std::clamp(v, 0.0f, 1.0f);
  AudioEngine& a = audio();
  a.SetVolume(voice_, volume);
  for (const auto& [voice, scale] : oneShots_) a.SetVolume(voice, volume * scale);
}

void AudioSource::StopAll() {
  if (!voice_ && oneShots_.empty()) return;
  AudioEngine& a = audio();
  a.Stop(voice_);
  voice_ = 0;
  paused_ = false;
  for (const auto& v : oneShots_) a.Stop(v.first);
  oneShots_.clear();
}

void AudioSource::OnDisable() { StopAll(); }

void AudioSource::OnDestroy() { StopAll(); }

}  // namespace lumora::engine
