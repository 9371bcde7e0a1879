// GameManager: the app's voice, the feedback sounds and the preloaded frame animations.
#include <algorithm>
#include <cctype>

#include "app/core/frame_preloads.h"
#include "app/core/game_manager.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/main/engine.h"

namespace lumora {

namespace {
constexpr const char* kLanguage = "en-US";
}  // namespace

// --- Speech ---------------------------------------------------------------------------------

void GameManager::GetVoices() {
  if (_gcTextToSpeech) _gcTextToSpeech->GetVoices(kLanguage);
}

void GameManager::FillVoicesList() {
  std::vector<const engine::Voice*> standard;
  for (const engine::Voice& v : _voices) {
    std::string lower = v.name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.find("standard") != std::string::npos) standard.push_back(&v);
  }
  if (standard.size() >= 5) _currentVoice = *standard[4];
}

void GameManager::VoiceSelected(int index) {
  if (index >= 0 && index < static_cast<int>(_voices.size())) {
    _currentVoice = _voices[static_cast<std::size_t>(index)];
  }
}

void GameManager::SpeechSynthesis(const std::string& content) {
  if (content.empty() || !_currentVoice || !_gcTextToSpeech) return;
  _gcTextToSpeech->Synthesize(content, *_currentVoice, 1.0, 1.0);
}

void GameManager::SpeechArrived(int, const engine::AudioClipPtr& clip) {
  if (!audioSource || !clip) return;
  audioSource->clip = clip;  // a new speech replaces the one still playing
  audioSource->Play();
}

void GameManager::StopSpeech() {
  if (audioSource) audioSource->Stop();
}

// --- Feedback sounds ----------------------------------------------------------------------------

void GameManager::LoadAudios() {
  engine::AssetCatalogue& assets = engine().service<engine::AssetCatalogue>();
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

void GameManager::PlayOneShot(const engine::AudioClipPtr& clip) {
  if (audioSource && clip) audioSource->PlayOneShot(clip);
}

void GameManager::PlayActivityWinAudio() { PlayOneShot(activityWin); }
void GameManager::PlaySetWinAudio() { PlayOneShot(setWin); }
void GameManager::PlayWrongAudio() { PlayOneShot(wrong); }
void GameManager::PlayActivity1DoneAudio() { PlayOneShot(nice); }
void GameManager::PlayActivity2DoneAudio() { PlayOneShot(good); }
void GameManager::PlayActivity3DoneAudio() { PlayOneShot(wellDone); }
void GameManager::PlayActivity4DoneAudio() { PlayOneShot(wow); }
void GameManager::PlayActivity5DoneAudio() { PlayOneShot(amazing); }
void GameManager::PlayActivity6DoneAudio() { PlayOneShot(excellent); }

void GameManager::PlayActivityDoneAudio(int activityIndex) {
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

const std::vector<engine::SpritePtr>* GameManager::Animation(std::string_view name) const {
  return const_cast<GameManager*>(this)->AnimationByName(name);
}

// --- Preloads
// -------------------------------------------------------------------------------------

std::vector<engine::SpritePtr>* GameManager::AnimationByName(std::string_view name) {
  struct Entry {
    std::string_view name;
    std::vector<engine::SpritePtr> GameManager::*list;
  };
  static constexpr Entry kLists[] = {
      {"penguinWave", &GameManager::penguinWaveAnimation},
      {"penguinJump", &GameManager::penguinJumpAnimation},
      {"penguinHappy", &GameManager::penguinHappyAnimation},
      {"penguinSad", &GameManager::penguinSadAnimation},
      {"turtleThumbsUp", &GameManager::turtleThumbsUpAnimation},
      {"snakeIdle", &GameManager::snakeIdleAnimation},
      {"owlIdle", &GameManager::owlIdleAnimation},
      {"elephantIdle", &GameManager::elephantIdleAnimation},
      {"cheetahIdle", &GameManager::cheetahIdleAnimation},
      {"yakIdle", &GameManager::yakIdleAnimation},
      {"gorillaIdle", &GameManager::gorillaIdleAnimation},
      {"cardFlip", &GameManager::cardFlipAnimation},
      {"clickOption", &GameManager::clickOptionAnimation},
      {"dragFromBottom", &GameManager::dragFromBottomAnimation},
      {"dragObject", &GameManager::dragObjectAnimation},
      {"lineDraw", &GameManager::lineDrawAnimation},
  };
  for (const Entry& e : kLists) {
    if (e.name == name) return &(this->*e.list);
  }
  return nullptr;
}

engine::Routine GameManager::DownloadAnimationSprites() {
  return FramePreloads::LoadAnimations(
      engine(), _animationList, [this](std::string_view name) { return AnimationByName(name); },
      downloadedAnimations);
}

engine::Routine GameManager::DownloadAlphabetsAnimSprites() {
  return FramePreloads::LoadLetterFrames(engine(), alphabets, alphabetAnimSprites, counter,
                                         alphabetsAnimLoaded);
}

engine::SpritePtr GameManager::LetterFrame(std::string_view letter, int frame) const {
  return FramePreloads::LetterFrame(alphabetAnimSprites, letter, frame);
}

void GameManager::ShowLoading() { ShowPanel(loading, true); }
void GameManager::HideLoading() { ShowPanel(loading, false); }

}  // namespace lumora
