/*
 * Speaks texts, plays feedback sounds and starts the loading of frame animations. Speech runs on
 * signals: UseTextToSpeech binds a client and asks for its voices, the reply picks a default
 * voice, SpeechSynthesis sends a text, and the finished clip comes back to SpeechArrived, which
 * plays it. A text sent before a voice is chosen is dropped, not queued. Feedback clips come from
 * LoadAudios and share the one audioSource with speech.
 */
#include "app/core/media_speech.h"

#include <algorithm>
#include <cctype>
#include <type_traits>

#include "app/core/frame_preloads.h"
#include "app/core/game_manager.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/main/engine.h"

namespace lumora {

// The old client's voices and the chosen voice are dropped with it, so nothing is spoken until the
// new client's list has arrived. Passing null simply leaves speech off.
void MediaSpeech::UseTextToSpeech(std::unique_ptr<engine::TextToSpeech> client) {
  _gcTextToSpeech = std::move(client);
  _voices.clear();
  _currentVoice.reset();
  if (!_gcTextToSpeech) return;
  _gcTextToSpeech->voicesReceived.Connect([this](const std::vector<engine::Voice>& voices) {
    _voices = voices;
    FillVoicesList();
  });
  _gcTextToSpeech->synthesisDone.Connect(
      [this](int request, const engine::AudioClipPtr& clip) { SpeechArrived(request, clip); });
  _gcTextToSpeech->voicesFailed.Connect(
      [](const std::string& error) { engine::Log::Debug("voices: " + error); });
  _gcTextToSpeech->synthesisFailed.Connect(
      [](int, const std::string& error) { engine::Log::Debug("speech: " + error); });
  // Comes after the handlers are bound, so that even an immediate answer finds them connected.
  GetVoices();
}

namespace {
constexpr const char* kLanguage = "en-US";
}  // namespace

// --- Speech ---------------------------------------------------------------------------------

void MediaSpeech::GetVoices() {
  if (_gcTextToSpeech) _gcTextToSpeech->GetVoices(kLanguage);
}

// Makes the fifth voice with "standard" in its name, in any letter case, the current one. If the
// matches stand at positions 0, 2, 3, 5 and 6 of _voices, standard[4] is the voice at 6. With
// fewer than five matches the current voice stays as it was, which after UseTextToSpeech means
// none until VoiceSelected sets one.
void MediaSpeech::FillVoicesList() {
  std::vector<const engine::Voice*> standard;
  for (const engine::Voice& v : _voices) {
    std::string lower = v.name;
    // std::tolower is undefined for negative values other than EOF, which a plain char may hold
    // for non-ASCII bytes, hence the unsigned char parameter.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.find("standard") != std::string::npos) standard.push_back(&v);
  }
  // Copies the voice out: the pointers lead into _voices and would dangle once a new list replaces
  // it.
  if (standard.size() >= 5) _currentVoice = *standard[4];
}

// The index counts through the whole of _voices, not just the standard ones; one out of range
// leaves the choice unchanged.
void MediaSpeech::VoiceSelected(int index) {
  if (index >= 0 && index < static_cast<int>(_voices.size())) {
    _currentVoice = _voices[static_cast<std::size_t>(index)];
  }
}

void MediaSpeech::SpeechSynthesis(const std::string& content) {
  if (content.empty() || !_currentVoice || !_gcTextToSpeech) return;
  _gcTextToSpeech->Synthesize(content, *_currentVoice, 1.0, 1.0);
}

// The request number is ignored, so clips play in the order they arrive, whatever order they were
// asked for in.
void MediaSpeech::SpeechArrived(int, const engine::AudioClipPtr& clip) {
  if (!audioSource || !clip) return;
  audioSource->clip = clip;  // a new speech replaces the one still playing
  audioSource->Play();
}

void MediaSpeech::StopSpeech() {
  if (audioSource) audioSource->Stop();
}

// --- Feedback sounds ----------------------------------------------------------------------------

void MediaSpeech::LoadAudios() {
  engine::AssetCatalogue& assets = gm_.engine().service<engine::AssetCatalogue>();
  activityWin = assets.Resource("activityWin");
  setWin = assets.Resource("victory");
  wrong = assets.Resource("wrong");
  nice = assets.Resource("nice6");
  good = assets.Resource("good1");
  wellDone = assets.Resource("wellDone4");
  wow = assets.Resource("wow1");
  amazing = assets.Resource("amazing2");
  excellent = assets.Resource("excellent4");
}

void MediaSpeech::PlayOneShot(const engine::AudioClipPtr& clip) {
  if (audioSource && clip) audioSource->PlayOneShot(clip);
}

void MediaSpeech::PlayActivityWinAudio() { PlayOneShot(activityWin); }
void MediaSpeech::PlaySetWinAudio() { PlayOneShot(setWin); }
void MediaSpeech::PlayWrongAudio() { PlayOneShot(wrong); }
void MediaSpeech::PlayActivity1DoneAudio() { PlayOneShot(nice); }
void MediaSpeech::PlayActivity2DoneAudio() { PlayOneShot(good); }
void MediaSpeech::PlayActivity3DoneAudio() { PlayOneShot(wellDone); }
void MediaSpeech::PlayActivity4DoneAudio() { PlayOneShot(wow); }
void MediaSpeech::PlayActivity5DoneAudio() { PlayOneShot(amazing); }
void MediaSpeech::PlayActivity6DoneAudio() { PlayOneShot(excellent); }

// The index counts from 0 but the methods from 1: index 2 plays the third clip, wellDone. Index 5,
// anything higher and negative values all take the default, the sixth clip.
void MediaSpeech::PlayActivityDoneAudio(int activityIndex) {
  switch (activityIndex) {
    case 0:
      return PlayActivity1DoneAudio();
    case 1:
      return PlayActivity2DoneAudio();
    case 2:
      return PlayActivity3DoneAudio();
    case 3:
      return PlayActivity4DoneAudio();
    case 4:
      return PlayActivity5DoneAudio();
    default:
      return PlayActivity6DoneAudio();
  }
}

const std::vector<engine::SpritePtr>* MediaSpeech::Animation(std::string_view name) const {
  // The cast lets both lookups share one table; AnimationByName itself changes nothing, and the
  // list goes out as const.
  return const_cast<MediaSpeech*>(this)->AnimationByName(name);
}

// --- Preloads
// -------------------------------------------------------------------------------------

std::vector<engine::SpritePtr>* MediaSpeech::AnimationByName(std::string_view name) {
  struct Entry {
    std::string_view name;
    std::vector<engine::SpritePtr> MediaSpeech::*list;
  };
  // Members are held as pointers to members, so one static table serves each instance and the
  // match is applied to this object. Names must match exactly, case included.
  static constexpr Entry kLists[] = {
      {"penguinWave", &MediaSpeech::penguinWaveAnimation},
      {"penguinJump", &MediaSpeech::penguinJumpAnimation},
      {"penguinHappy", &MediaSpeech::penguinHappyAnimation},
      {"penguinSad", &MediaSpeech::penguinSadAnimation},
      {"turtleThumbsUp", &MediaSpeech::turtleThumbsUpAnimation},
      {"snakeIdle", &MediaSpeech::snakeIdleAnimation},
      {"owlIdle", &MediaSpeech::owlIdleAnimation},
      {"elephantIdle", &MediaSpeech::elephantIdleAnimation},
      {"cheetahIdle", &MediaSpeech::cheetahIdleAnimation},
      {"yakIdle", &MediaSpeech::yakIdleAnimation},
      {"gorillaIdle", &MediaSpeech::gorillaIdleAnimation},
      {"cardFlip", &MediaSpeech::cardFlipAnimation},
      {"clickOption", &MediaSpeech::clickOptionAnimation},
      {"dragFromBottom", &MediaSpeech::dragFromBottomAnimation},
      {"dragObject", &MediaSpeech::dragObjectAnimation},
      {"lineDraw", &MediaSpeech::lineDrawAnimation},
  };
  for (const Entry& e : kLists) {
    if (e.name == name) return &(this->*e.list);
  }
  return nullptr;
}

engine::Routine MediaSpeech::DownloadAnimationSprites() {
  return FramePreloads::LoadAnimations(
      gm_.engine(), _animationList, [this](std::string_view name) { return AnimationByName(name); },
      downloadedAnimations);
}

engine::Routine MediaSpeech::DownloadAlphabetsAnimSprites() {
  return FramePreloads::LoadLetterFrames(gm_.engine(), alphabets, alphabetAnimSprites, counter,
                                         alphabetsAnimLoaded);
}

engine::SpritePtr MediaSpeech::LetterFrame(std::string_view letter, int frame) const {
  return FramePreloads::LetterFrame(alphabetAnimSprites, letter, frame);
}

void MediaSpeech::ShowLoading() { gm_.ShowPanel(gm_.loading, true); }
void MediaSpeech::HideLoading() { gm_.ShowPanel(gm_.loading, false); }

}  // namespace lumora
