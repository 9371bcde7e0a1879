#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/shell_records.h"
#include "engine/assets/sprite.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/routine.h"
#include "engine/speech/text_to_speech.h"
#include "engine/speech/voice.h"

namespace lumora::engine {
class AudioSource;
}  // namespace lumora::engine

namespace lumora {

class GameManager;

// Media and speech: the preloaded frame animations, the feedback clips and the voice.
// GameManager owns it and forwards the names it gives.
class MediaSpeech {
 public:
  explicit MediaSpeech(GameManager& gm) : gm_(gm) {}

  // --- Preloaded media and speech.
  std::vector<engine::SpritePtr> alphabetAnimSprites;  // 25 frame slots per letter of alphabets
  std::vector<engine::SpritePtr> animationSprites;
  std::vector<engine::SpritePtr> cardFlipAnimation;
  std::vector<engine::SpritePtr> cheetahIdleAnimation;
  std::vector<engine::SpritePtr> clickOptionAnimation;
  std::vector<engine::SpritePtr> dragFromBottomAnimation;
  std::vector<engine::SpritePtr> dragObjectAnimation;
  std::vector<engine::SpritePtr> elephantIdleAnimation;
  std::vector<engine::SpritePtr> gorillaIdleAnimation;
  std::vector<engine::SpritePtr> lineDrawAnimation;
  std::vector<engine::SpritePtr> owlIdleAnimation;
  std::vector<engine::SpritePtr> penguinWaveAnimation;
  std::vector<engine::SpritePtr> penguinHappyAnimation;
  std::vector<engine::SpritePtr> penguinJumpAnimation;
  std::vector<engine::SpritePtr> penguinSadAnimation;
  std::vector<engine::SpritePtr> snakeIdleAnimation;
  std::vector<engine::SpritePtr> turtleThumbsUpAnimation;
  std::vector<engine::SpritePtr> yakIdleAnimation;
  bool downloadedAnimations = false;
  bool alphabetsAnimLoaded = false;
  std::vector<char> alphabets;  // scene data: a to z
  int counter = 0;              // letter frames loaded
  engine::AudioSource* audioSource = nullptr;
  engine::AudioClipPtr activityWin, setWin, wrong, amazing, excellent, good, nice, wellDone, wow;
  std::unique_ptr<engine::TextToSpeech> _gcTextToSpeech;
  std::vector<engine::Voice> _voices;
  std::optional<engine::Voice> _currentVoice;

  // --- Scene-supplied lists and sprites (never written by code).
  std::vector<AnimationList> _animationList;

  // --- What activity scenes read through ActivityHost.
  const std::vector<engine::SpritePtr>* Animation(std::string_view name) const;
  void PlayActivityDoneAudio(int activityIndex);

  // --- Speech, feedback sounds and preloaded animations.
  // Takes a text-to-speech client, binds the four handlers and asks for the voices.
  void UseTextToSpeech(std::unique_ptr<engine::TextToSpeech> client);
  void GetVoices();
  void FillVoicesList();
  void VoiceSelected(int index);
  // Speaks a text with the chosen voice; an empty text or no voice says nothing.
  void SpeechSynthesis(const std::string& content);
  void StopSpeech();
  void LoadAudios();
  void PlayActivityWinAudio();
  void PlaySetWinAudio();
  void PlayWrongAudio();
  void PlayActivity1DoneAudio();
  void PlayActivity2DoneAudio();
  void PlayActivity3DoneAudio();
  void PlayActivity4DoneAudio();
  void PlayActivity5DoneAudio();
  void PlayActivity6DoneAudio();
  void PlayButtonClickAudio() {}
  engine::Routine DownloadAnimationSprites();
  engine::Routine DownloadAlphabetsAnimSprites();
  void ShowLoading();
  void HideLoading();
  // A preloaded frame list by animation name, or nullptr.
  std::vector<engine::SpritePtr>* AnimationByName(std::string_view name);
  // The frame slot of a letter ("a" to "z", ASCII case ignored) and frame 0-24; nullptr for
  // any other name, an empty slot or a letter preload not yet run.
  engine::SpritePtr LetterFrame(std::string_view letter, int frame) const;
  const std::vector<char>& Alphabets() const { return alphabets; }

  // --- Inner steps and state.
  void PlayOneShot(const engine::AudioClipPtr& clip);
  void SpeechArrived(int request, const engine::AudioClipPtr& clip);

 private:
  GameManager& gm_;
};

}  // namespace lumora
