#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/activities/common/activity_host.h"
#include "app/core/shell_records.h"
#include "engine/audio/audio_clip.h"
#include "engine/speech/text_to_speech.h"
#include "engine/speech/voice.h"

namespace lumora {
class WebSocketsManager;
}

namespace lumora::testing {

// The activity host of scenes played without the main scene: it answers what a scene reads
// (the set and how it is played, the preloaded frames) and records what the scene asks of it
// (feedback clips through its clip player, speech through its voice, the done list, the
// closes and finishes, which unload the scene as the app does).
class FixtureHost : public ActivityHost {
 public:
  // --- Scene data: the preload lists, as the main scene gives GameManager.
  std::vector<AnimationList> _animationList;
  std::vector<char> alphabets;

  // --- How the open scene is played (FixtureApp sets them before it loads the scene).
  int setNumber = 0;
  bool playingLevel = false;
  bool playingAnimalGame = false;
  float resolutionFactor = 1.0f;  // set from the screen's shape when the host wakes

  // --- What scenes asked for.
  std::vector<int> doneSetIds;        // SetDone, once a set
  std::vector<std::string> closed;    // CloseActivitySet, by scene name
  std::vector<std::string> finished;  // FinishActivitySet, by scene name
  int camerasDeactivated = 0;
  bool downloadedAnimations = false;
  bool alphabetsAnimLoaded = false;
  int counter = 0;  // letter frames loaded

  void Describe(engine::Fields& f) override;

  // The voice speech goes to; its speech plays on the clip player as the app's does. None:
  // speech says nothing.
  void UseVoice(std::unique_ptr<engine::TextToSpeech> voice, engine::Voice chosen);

  int PlayingSetNumber() const override { return setNumber; }
  bool PlayingLevel() const override { return playingLevel; }
  bool PlayingAnimalGame() const override { return playingAnimalGame; }
  float ResolutionFactor() const override { return resolutionFactor; }
  const std::vector<engine::SpritePtr>* Animation(std::string_view name) const override;
  engine::SpritePtr LetterFrame(std::string_view letter, int frame) const override;
  const std::vector<char>& Alphabets() const override { return alphabets; }

  void PlayWrongAudio() override;
  void PlayActivityWinAudio() override;
  void PlaySetWinAudio() override;
  void PlayActivityDoneAudio(int activityIndex) override;
  engine::AudioSource* ClipPlayer() override { return audioSource_; }

  void SpeechSynthesis(const std::string& content) override;
  void StopSpeech() override;

  void DeactivateCam() override { ++camerasDeactivated; }
  void SetDone(int setId) override;
  void CloseActivitySet(const std::string& sceneName) override;
  void FinishActivitySet(const std::string& sceneName) override;
  void SendPlayingText(std::string_view className, std::string_view action) override;
  void SendCoordinateText(std::string_view className, std::string_view lineAction,
                          engine::Vec3 point) override;
  WebSocketsManager* FindWebSocketsManager() override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void PlayOneShot(const std::string& clip);
  // The loaded scenes' mirroring component, found on the first send; nullptr while none is.
  WebSocketsManager* Mirror();

  std::map<std::string, std::vector<engine::SpritePtr>, std::less<>> animations_;
  std::vector<engine::SpritePtr> letterFrames_;
  std::map<std::string, engine::AudioClipPtr> clips_;
  engine::AudioSource* audioSource_ = nullptr;
  WebSocketsManager* mirror_ = nullptr;
  std::unique_ptr<engine::TextToSpeech> voice_;
  engine::Voice chosen_;
};

}  // namespace lumora::testing
