#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/component.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace lumora::engine {
class Text;
}

namespace lumora {

class ActivityHost;
class WebSocketsManager;

// The common base of every activity and lesson controller: the scene references they share
// (buttons, loading display, transition cover, confetti, progress dots, finish and instruction
// panels, animation images), the scene start, the display operations, the frame animator,
// feedback, the set win and the ways out of the scene. A controller derives from it, calls its
// operations and runs its own per-frame step and routines; the base calls the controller only
// to show a frame of its letter animation.
class ParentSet : public engine::Component {
 public:
  // --- Scene data.
  std::string label;  // catalogue label resolved when the scene starts
  engine::GameObject* confetti = nullptr;
  std::vector<engine::GameObject*> indexCounter;  // progress dots, one per activity
  engine::GameObject* imageTransition = nullptr;  // the cover: UI image + FadingImage
  engine::GameObject* buttonBack = nullptr;
  engine::GameObject* buttonSpeaker = nullptr;
  engine::GameObject* buttonInstruction = nullptr;
  engine::GameObject* buttonInstructionWebGL = nullptr;
  engine::GameObject* loading = nullptr;
  engine::GameObject* loadingText = nullptr;
  engine::GameObject* finishPanel = nullptr;
  engine::GameObject* instructionPanel = nullptr;
  engine::GameObject* webInstructionPanel = nullptr;
  engine::GameObject* instructionAnim = nullptr;
  std::string instructionAnimName;  // "cardFlip", "clickOption", "dragFromBottom", ...
  engine::GameObject* celebrationAnim = nullptr;
  engine::GameObject* loadingAnim = nullptr;
  engine::Text* instructionText = nullptr;
  engine::Text* titleText = nullptr;
  engine::SpritePtr iconNext;
  engine::SpritePtr iconQuestion;
  engine::GameObject* syncIndicatorWebGL = nullptr;

  // --- Found when the scene starts.
  WebSocketsManager* _webSocketsManager = nullptr;
  ActivityHost* _gameManager = nullptr;  // the app's controller, through what scenes need of it

  // --- The frame animator, shared by the loading, celebration and instruction animations.
  int currentFrame = 0;
  float timer = 0;
  float frameRate = 0.04f;  // 25 frames a second
  bool loop = true;
  bool isLoadingPlaying = false;
  bool isCelebrationPlaying = false;
  bool isInstructionPlaying = false;
  // The instruction animation's frames: one of GameManager's lists, shared; unset without one.
  const std::vector<engine::SpritePtr>* instructionAnimSprites = nullptr;
  // A scene's own letter animation, third in priority after loading and celebration: its
  // frames (an empty one shows nothing) and whether it plays; ShowAlphabetAnimation shows one.
  bool isAlphabetPlaying = false;
  std::vector<engine::SpritePtr> selectedAnimFrames;
  std::string lastInstruction;  // the last instruction spoken in this scene

  ~ParentSet() override;

  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;

  // --- Scene start.
  // Joins the running controllers that mirroring reaches, fades the cover out, finds the app's
  // controller (and switches its camera off) and the mirroring component. False, with "GAME MANAGER NOT FOUND" logged, when there is none.
  bool InitGameManager();
  void SetCurrentScene(const std::string& SCENE_NAME);
  std::string GetCurrentScene();
  void InitLoadingAnimation();
  // Scales every position of every list in place, and every listed object's scale, by the
  // resolution factor; once per scene load.
  void InitGameObjectsResolution(const std::vector<engine::GameObject*>& gameObjectsList,
                                 const std::vector<std::vector<engine::Vec3>*>& optionPosList);
  void MoveInUI();
  void MoveOutUI();
  void StopLoadingPlaying();
  void InitFinished();

  // --- Display operations.
  void SetSprite(engine::GameObject* go, const engine::SpritePtr& sprite);
  void SetSpriteList(const std::vector<engine::GameObject*>& gameObjectsList,
                     const engine::SpritePtr& sprite);
  void SetFadingState(engine::GameObject* go, int fadeSwitch);
  void SetFadingListState(const std::vector<engine::GameObject*>& gameObjectsList, int fadeSwitch);
  void SetColliderState(engine::GameObject* go, bool enableSwitch);
  void SetColliderListState(const std::vector<engine::GameObject*>& gameObjectsList,
                            bool enableSwitch);
  void SetRotation(engine::GameObject* go, engine::Vec3 rotAngle);
  void SetRotationList(const std::vector<engine::GameObject*>& gameObjectsList,
                       engine::Vec3 rotAngle);
  // Shuffles a list in place (Fisher-Yates from the end) with the class-wide generator.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    std::size_t n = list.size();
    while (n > 1) {
      const std::size_t k = static_cast<std::size_t>(rng.Range(static_cast<int>(n)));
      --n;
      std::swap(list[k], list[n]);
    }
  }
  engine::Routine TransitionFade();

  // --- Frame animations.
  void PlayingAnimation();
  void ShowLoadingAnimation();
  void ShowCelebrationAnimation();
  void ShowInstructionAnimation();
  // Shows frame currentFrame of the letter animation; nothing in a scene without one.
  virtual void ShowAlphabetAnimation() {}
  void StopCelebrationPlaying();
  void StopInstructionPlaying();
  // The back key (Escape on the desktop) leaves the scene.
  void AndroidCodeOnUpdate();

  // --- Feedback and speech.
  void PlayWrongAudio();
  void ShakeThis(engine::GameObject* go);
  void ActivityDoneAudio(int currentActivity);
  void PlayActivityWinAudio();
  void StopSpeech();
  void SpeakerPlay(const std::string& toSpeak);
  void ShowConfetti(engine::Vec3 confettiPos);
  void HideConfetti();
  void MarkIndexCounter(int currentActivity);
  void ResetIndexCounter();

  // --- Set end and leaving. Once the scene has begun to leave or finish, further leave, next
  // and finish requests are ignored.
  engine::Routine SetWin();
  engine::Routine GoFinish();
  void GoBack();
  void GoHome();
  void GoReplay();
  void GoNext();
  engine::Routine CloseActivitySet(std::string sceneName);
  engine::Routine FinishActivitySet(std::string sceneName);
  bool leaving() const { return leaving_; }

  // --- Overlay panels.
  void OpenFinishPanel();
  void CloseFinishPanel();
  void OpenInstruction();
  void CloseInstruction();
  void OpenWebInstructionPanel(const std::string& webInstruction);

  // --- Card turns: the face or the back turns in, the other edge-on first. A card is its pair
  // of faces; a new turn of it first stops its running turn and both rotations, then turns
  // from where the faces stand, so the card always ends with the requested side up.
  engine::Routine ToFront(engine::GameObject* mFront, engine::GameObject* mBack);
  engine::Routine ToBack(engine::GameObject* mFront, engine::GameObject* mBack);
  // Waits 0.5 s, then switches the object's collider on.
  engine::Routine FlipBackAfterWait(engine::GameObject* go);

  // The shared generator of Shuffle.
  static engine::Random rng;

 protected:
  // The set ID being played, copied from GameManager when the scene starts.
  int currentSetNumber = 0;
  // Whether pointer input may be taken: the instruction panel is closed and nothing leaves.
  bool InputOpen() const;

 private:
  engine::Routine HideLater(engine::GameObject* go, double seconds);
  // The running turn of one card: which turn it is, and its two rotations.
  struct CardTurn {
    uint64_t turn = 0;
    engine::TweenHandle front;
    engine::TweenHandle back;
  };
  CardTurn& StopCardTurn(engine::GameObject* mFront, engine::GameObject* mBack);
  engine::Routine Flip(engine::GameObject* mFront, engine::GameObject* mBack, bool faceUp);
  void ShowFrame(engine::GameObject* target, const std::vector<engine::SpritePtr>* frames);
  const std::vector<engine::SpritePtr>* FramesOf(int which) const;

  std::string currentSceneName;
  float flipTime = 0.25f;
  std::map<std::pair<const engine::GameObject*, const engine::GameObject*>, CardTurn> cardTurns_;
  bool leaving_ = false;
};

}  // namespace lumora
