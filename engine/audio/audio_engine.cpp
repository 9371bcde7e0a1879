/*
 * Forwards voice calls to the one device chosen at construction, a recorder when headless and the
 * mixer otherwise, and stops calls on voice 0, the id of a play that did not start.
 */
#include "engine/audio/audio_engine.h"

#include "engine/audio/mixer_audio_device.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/main/engine.h"

namespace lumora::engine {

AudioEngine::AudioEngine(Engine& engine) : engine_(engine), recording_(engine.options().headless) {
  if (recording_) {
    device_ = std::make_unique<RecordingAudioDevice>(engine.time());
  } else {
    device_ = std::make_unique<MixerAudioDevice>();
  }
}

AudioEngine::~AudioEngine() = default;

int AudioEngine::Play(const AudioClipPtr& clip, float volume, bool oneShot, bool loop) {
  if (!clip) return 0;
  // Noted before the device is asked, so plays_ also holds a clip for which the device then
  // returns 0; with the mixer nothing is noted.
  if (recording_) plays_.push_back({clip->name(), oneShot, engine_.time().time, volume});
  return device_->Play(clip, volume, loop);
}

void AudioEngine::Stop(int voice) {
  if (voice) device_->Stop(voice);
}

bool AudioEngine::IsPlaying(int voice) { return voice && device_->IsPlaying(voice); }

void AudioEngine::SetVolume(int voice, float volume) {
  if (voice) device_->SetVolume(voice, volume);
}

void AudioEngine::Pause(int voice) {
  if (voice) device_->Pause(voice);
}

void AudioEngine::Resume(int voice) {
  if (voice) device_->Resume(voice);
}

}  // namespace lumora::engine
