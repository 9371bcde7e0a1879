/*
 * Carries the common run of a scene: finding the host, loading and celebration frames, feedback,
 * panels, card turns and the ways out. InitGameManager comes first, since SetCurrentScene and
 * InitLoadingAnimation read the host it finds; without a host, calls to it are skipped. Four
 * animations share one timer and one currentFrame, which is why stopping one also rewinds the
 * frame. SetWin leads to the finish panel or to GoFinish, and leaving_ lets only the first exit go
 * ahead.
 */
#include "app/activities/common/parent_set.h"

#include "app/activities/common/activity_host.h"
#include "app/activities/common/back_key.h"
#include "app/activities/common/controller_registry.h"
#include "app/motion/fading_image.h"
#include "app/motion/fading_sprite.h"
#include "app/motion/moving_ui.h"
#include "app/motion/shake_object.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/test_hooks.h"
#include "engine/main/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/confetti.h"
#include "engine/world2d/sprite_renderer.h"

namespace lumora {

// One generator is shared by all scenes; the reset hook registered in InitGameManager seeds it
// with a fixed number, so tests draw from a known start.
engine::Random ParentSet::rng;

namespace {
constexpr engine::Color kDotDone{0.0f, 0.4901961f, 1.0f, 1.0f};
constexpr engine::Color kDotNotDone{0.8196079f, 0.8196079f, 0.8196079f, 1.0f};
// The order is both the priority in PlayingAnimation and the index into its flags array, so a
// change here must be made there too.
enum Animation {
  kLoadingAnimation,
  kCelebrationAnimation,
  kLetterAnimation,
  kInstructionAnimation
};
}  // namespace

void ParentSet::Describe(engine::Fields& f) {
  f.Field("label", label)
      .Field("confetti", confetti)
      .Field("indexCounter", indexCounter)
      .Field("imageTransition", imageTransition)
      .Field("buttonBack", buttonBack)
      .Field("buttonSpeaker", buttonSpeaker)
      .Field("buttonInstruction", buttonInstruction)
      .Field("buttonInstructionWebGL", buttonInstructionWebGL)
      .Field("loading", loading)
      .Field("loadingText", loadingText)
      .Field("finishPanel", finishPanel)
      .Field("instructionPanel", instructionPanel)
      .Field("webInstructionPanel", webInstructionPanel)
      .Field("instructionAnim", instructionAnim)
      .Field("instructionAnimName", instructionAnimName)
      .Field("celebrationAnim", celebrationAnim)
      .Field("loadingAnim", loadingAnim)
      .Field("instructionText", instructionText)
      .Field("titleText", titleText)
      .Field("iconNext", iconNext)
      .Field("iconQuestion", iconQuestion)
      .Field("syncIndicatorWebGL", syncIndicatorWebGL)
      .Field("frameRate", frameRate)
      .Field("loop", loop);
}

// The entries capture this, so they must not be called after the controller is gone.
void ParentSet::Bind(engine::Methods& m) {
  m.Add("OpenInstruction", [this] { OpenInstruction(); });
  m.Add("CloseInstruction", [this] { CloseInstruction(); });
  m.Add("ResetIndexCounter", [this] { ResetIndexCounter(); });
  m.Add("MoveInUI", [this] { MoveInUI(); });
  m.Add("MoveOutUI", [this] { MoveOutUI(); });
}

// --- Scene start ----------------------------------------------------------------------------

ParentSet::~ParentSet() { ControllerRegistry::Leave(this); }

// Joins the registry before looking for the host, so the controller can be found there even when
// this returns false. In that case _gameManager is null and the shell's camera has not been
// switched off.
bool ParentSet::InitGameManager() {
  ControllerRegistry::Join(this);
  // The initialiser of a local static runs once per process, so the hook is registered by the
  // first scene and not again by later ones.
  static const bool registered = [] {
    engine::TestHooks::RegisterReset([] { rng.Seed(2024); });
    return true;
  }();
  (void)registered;
  // Started before the host is looked up, so the cover clears even when none is found.
  if (imageTransition) {
    if (auto* fade = imageTransition->Get<FadingImage>()) fade->FadeOut(1);
  }
  _gameManager = engine().scenes().FindFirst<ActivityHost>();
  if (!_gameManager) {
    engine::Log::Error("GAME MANAGER NOT FOUND");
    return false;
  }
  _gameManager->DeactivateCam();
  _webSocketsManager = _gameManager->FindWebSocketsManager();
  if (!_webSocketsManager) engine::Log::Debug("no mirroring component: answers are not sent");
  return true;
}

// The set number is a copy taken at this moment; SetWin asks the host again rather than using it.
// Without a host only the name changes.
void ParentSet::SetCurrentScene(const std::string& SCENE_NAME) {
  currentSceneName = SCENE_NAME;
  if (_gameManager) currentSetNumber = _gameManager->PlayingSetNumber();
}

std::string ParentSet::GetCurrentScene() {
  engine::Log::Debug(currentSceneName + " playing set " + std::to_string(currentSetNumber));
  return currentSceneName;
}

void ParentSet::InitLoadingAnimation() {
  static constexpr const char* kInstructionAnimations[] = {
      "cardFlip", "clickOption", "dragFromBottom", "dragObject", "lineDraw"};
  if (_gameManager) {
    // A name that is not in the list leaves instructionAnimSprites unchanged; while that is null
    // or empty, PlayingAnimation passes the instruction over.
    for (const char* name : kInstructionAnimations) {
      if (instructionAnimName == name) instructionAnimSprites = _gameManager->Animation(name);
    }
  }
  isLoadingPlaying = true;
}

void ParentSet::InitGameObjectsResolution(
    const std::vector<engine::GameObject*>& gameObjectsList,
    const std::vector<std::vector<engine::Vec3>*>& optionPosList) {
  const float f = _gameManager ? _gameManager->ResolutionFactor() : 1.0f;
  for (std::vector<engine::Vec3>* list : optionPosList) {
    if (!list) continue;
    // Scaled in place, so a second call on the same list scales it again: with a factor of 0.75,
    // an x of 4 becomes 3 and then 2.25.
    for (engine::Vec3& p : *list) p = p * f;
  }
  for (engine::GameObject* go : gameObjectsList) {
    // Only the object's scale changes here; its position is left alone, and the scaled position
    // lists are for the scene to apply.
    if (go) go->transform().SetLocalScale(go->transform().localScale() * f);
  }
}

void ParentSet::MoveInUI() {
  for (engine::GameObject* b : {buttonBack, buttonSpeaker, buttonInstruction}) {
    // A button that is missing or has no MovingUI is passed over, so a scene need not have all
    // three.
    if (b) {
      if (auto* m = b->Get<MovingUI>()) m->MoveIn(0.25f);
    }
  }
}

void ParentSet::MoveOutUI() {
  for (engine::GameObject* b : {buttonBack, buttonSpeaker, buttonInstruction}) {
    if (b) {
      if (auto* m = b->Get<MovingUI>()) m->MoveOut(0.25f);
    }
  }
}

// Ends the frames but leaves the loading objects on screen; InitFinished is what switches them
// off.
void ParentSet::StopLoadingPlaying() {
  isLoadingPlaying = false;
  currentFrame = 0;
}

void ParentSet::InitFinished() {
  for (engine::GameObject* go : {loading, loadingText, loadingAnim}) {
    if (go && go->activeSelf()) go->SetActive(false);
  }
}

// --- Display operations -----------------------------------------------------------------------

void ParentSet::SetSprite(engine::GameObject* go, const engine::SpritePtr& sprite) {
  if (!go) return;
  if (auto* r = go->Get<engine::SpriteRenderer>()) r->sprite = sprite;
}

void ParentSet::SetSpriteList(const std::vector<engine::GameObject*>& list,
                              const engine::SpritePtr& sprite) {
  for (engine::GameObject* go : list) SetSprite(go, sprite);
}

void ParentSet::SetFadingState(engine::GameObject* go, int fadeSwitch) {
  if (!go) return;
  auto* fade = go->Get<FadingSprite>();
  if (!fade) return;
  // 1 fades in, 0 fades out, and any other value leaves the object as it is.
  if (fadeSwitch == 1) {
    fade->FadeIn(0.5f);
  } else if (fadeSwitch == 0) {
    fade->FadeOut(0.5f);
  }
}

void ParentSet::SetFadingListState(const std::vector<engine::GameObject*>& list, int fadeSwitch) {
  for (engine::GameObject* go : list) SetFadingState(go, fadeSwitch);
}

// ActivityRound takes an answer only on an object whose collider is on, so this opens an object to
// answers or closes it. An object without a BoxCollider2D is left alone.
void ParentSet::SetColliderState(engine::GameObject* go, bool enableSwitch) {
  if (!go) return;
  if (auto* c = go->Get<engine::BoxCollider2D>()) c->SetEnabled(enableSwitch);
}

void ParentSet::SetColliderListState(const std::vector<engine::GameObject*>& list,
                                     bool enableSwitch) {
  for (engine::GameObject* go : list) SetColliderState(go, enableSwitch);
}

void ParentSet::SetRotation(engine::GameObject* go, engine::Vec3 rotAngle) {
  if (go) go->transform().SetEulerAngles(rotAngle);
}

void ParentSet::SetRotationList(const std::vector<engine::GameObject*>& list,
                                engine::Vec3 rotAngle) {
  for (engine::GameObject* go : list) SetRotation(go, rotAngle);
}

engine::Routine ParentSet::TransitionFade() {
  if (imageTransition) {
    auto* image = imageTransition->Get<engine::Image>();
    auto* fade = imageTransition->Get<FadingImage>();
    // A cover that is already transparent is not faded again, but it is still switched off after
    // the wait.
    if (image && fade && image->color.a > 0) fade->FadeOut(1);
  }
  co_await engine::Seconds(0.5);
  if (imageTransition && imageTransition->activeSelf()) imageTransition->SetActive(false);
}

// --- Frame animator ---------------------------------------------------------------------------

const std::vector<engine::SpritePtr>* ParentSet::FramesOf(int which) const {
  // The instruction and letter frames are reached through this object's own fields; the other two
  // are looked up from the host on each call and are null without one.
  if (which == kInstructionAnimation) return instructionAnimSprites;
  if (which == kLetterAnimation) return &selectedAnimFrames;
  if (!_gameManager) return nullptr;
  return _gameManager->Animation(which == kLoadingAnimation ? "penguinWave" : "penguinJump");
}

// Expects one call per frame, since each call adds that frame's deltaTime to the timer. Picks one
// animation, advances the shared frame and shows it, or ends a run when loop is off.
void ParentSet::PlayingAnimation() {
  const bool flags[4] = {isLoadingPlaying, isCelebrationPlaying, isAlphabetPlaying,
                         isInstructionPlaying};
  if (!flags[0] && !flags[1] && !flags[2] && !flags[3]) return;
  timer += engine().time().deltaTime;
  // frameRate is the time one frame lasts, not a count per second. With 0.1 and an empty timer, a
  // deltaTime of 0.25 advances one frame and leaves 0.15, so the next call advances again.
  if (timer < frameRate) return;
  timer -= frameRate;  // once: a long frame advances one frame and carries the rest over
  int chosen = -1;
  // The first raised flag that has frames wins, in enum order. One without frames is passed over,
  // so it cannot hold back a later animation.
  for (int i = 0; i < 4 && chosen < 0; ++i) {
    const auto* frames = FramesOf(i);
    if (flags[i] && frames && !frames->empty()) chosen = i;
  }
  if (chosen >= 0) {
    // The index moves before anything is drawn, so a run started at 0 shows frame 1 first. In a
    // list of 25 frames, 24 wraps to 0.
    currentFrame = (currentFrame + 1) % static_cast<int>(FramesOf(chosen)->size());
  }
  // With loop off, an index of 0 after the step means the run has wrapped. Frame 0 is then not
  // drawn, and the last frame stays on screen.
  if (loop || currentFrame != 0) {
    if (chosen == kLoadingAnimation) ShowLoadingAnimation();
    if (chosen == kCelebrationAnimation) ShowCelebrationAnimation();
    if (chosen == kLetterAnimation) ShowAlphabetAnimation();
    if (chosen == kInstructionAnimation) ShowInstructionAnimation();
    return;
  }
  // Lowers one flag per pass, the first raised one in enum order, whether or not it has frames;
  // the others get their turn on later steps.
  for (int i = 0; i < 4; ++i) {
    if (!flags[i]) continue;
    if (i == kLoadingAnimation) isLoadingPlaying = false;
    if (i == kCelebrationAnimation) isCelebrationPlaying = false;
    if (i == kLetterAnimation) isAlphabetPlaying = false;
    if (i == kInstructionAnimation) isInstructionPlaying = false;
    break;
  }
  currentFrame = 0;
}

void ParentSet::ShowFrame(engine::GameObject* target,
                          const std::vector<engine::SpritePtr>* frames) {
  // currentFrame is shared by lists of different lengths, so it is checked against the list about
  // to be shown.
  if (!target || !frames || currentFrame < 0 || currentFrame >= static_cast<int>(frames->size()))
    return;
  auto* image = target->Get<engine::Image>();
  if (!image) return;
  // An object that was switched off comes back on here, so the flag of an animation has to be down
  // once its object is meant to stay hidden.
  if (!target->activeSelf()) target->SetActive(true);
  if (!image->enabled()) image->SetEnabled(true);
  image->sprite = (*frames)[static_cast<std::size_t>(currentFrame)];
}

void ParentSet::ShowLoadingAnimation() { ShowFrame(loadingAnim, FramesOf(kLoadingAnimation)); }
void ParentSet::ShowCelebrationAnimation() {
  ShowFrame(celebrationAnim, FramesOf(kCelebrationAnimation));
}
void ParentSet::ShowInstructionAnimation() {
  ShowFrame(instructionAnim, FramesOf(kInstructionAnimation));
}

void ParentSet::StopCelebrationPlaying() {
  isCelebrationPlaying = false;
  currentFrame = 0;
}

void ParentSet::StopInstructionPlaying() {
  isInstructionPlaying = false;
  currentFrame = 0;
}

// Has to run every frame, because TakenBy reports only a press that happened in the current one.
void ParentSet::AndroidCodeOnUpdate() {
  if (engine().service<BackKey>().TakenBy(*this)) GoBack();
}

// A missing panel counts as closed. After CloseInstruction the panel stays active until HideLater
// switches it off, so input remains shut for the half second in which it slides away.
bool ParentSet::InputOpen() const {
  return !leaving_ && !(instructionPanel && instructionPanel->activeSelf());
}

// --- Feedback and speech ------------------------------------------------------------------------

void ParentSet::PlayWrongAudio() {
  if (_gameManager) _gameManager->PlayWrongAudio();
}

void ParentSet::ShakeThis(engine::GameObject* go) {
  if (!go) return;
  if (auto* shake = go->Get<ShakeObject>()) shake->ShakeIt(0.5f, 0);
}

void ParentSet::ActivityDoneAudio(int currentActivity) {
  if (_gameManager) _gameManager->PlayActivityDoneAudio(currentActivity);
}

void ParentSet::PlayActivityWinAudio() {
  if (_gameManager) _gameManager->PlayActivityWinAudio();
}

void ParentSet::StopSpeech() {
  if (_gameManager) _gameManager->StopSpeech();
}

void ParentSet::SpeakerPlay(const std::string& toSpeak) {
  if (_gameManager) _gameManager->SpeechSynthesis(toSpeak);
}

void ParentSet::ShowConfetti(engine::Vec3 confettiPos) {
  if (!confetti) return;
  if (auto* c = confetti->Get<engine::Confetti>()) {
    c->Show(confettiPos);
  } else {
    // Without a Confetti component the object is moved before it is switched on, so it does not
    // appear at its old place first.
    confetti->transform().SetPosition(confettiPos);
    confetti->SetActive(true);
  }
}

void ParentSet::HideConfetti() {
  if (confetti) confetti->SetActive(false);
}

void ParentSet::MarkIndexCounter(int currentActivity) {
  // An index without a dot is ignored, so a scene may have fewer dots than activities.
  if (currentActivity < 0 || currentActivity >= static_cast<int>(indexCounter.size())) return;
  engine::GameObject* dot = indexCounter[static_cast<std::size_t>(currentActivity)];
  if (!dot) return;
  if (auto* r = dot->Get<engine::SpriteRenderer>()) r->color = kDotDone;
}

void ParentSet::ResetIndexCounter() {
  for (engine::GameObject* dot : indexCounter) {
    if (!dot) continue;
    if (auto* r = dot->Get<engine::SpriteRenderer>()) r->color = kDotNotDone;
  }
}

// --- Set end and leaving
// --------------------------------------------------------------------------

engine::Routine ParentSet::SetWin() {
  if (_gameManager) _gameManager->PlaySetWinAudio();
  if (celebrationAnim) celebrationAnim->SetActive(true);
  // PlayingAnimation draws the celebration only if the loading animation is not also raised with
  // frames, since that one goes first.
  isCelebrationPlaying = true;
  co_await engine::Seconds(2);
  // With loop off, PlayingAnimation may have lowered the flag already; clearing it here also ends
  // a looping celebration.
  isCelebrationPlaying = false;
  currentFrame = 0;
  if (celebrationAnim) celebrationAnim->SetActive(false);
  if (leaving_ || !_gameManager) co_return;  // left during the celebration: not recorded
  // Animal game numbers are alphabet set IDs too: an animal win is not recorded.
  if (!_gameManager->PlayingAnimalGame()) _gameManager->SetDone(_gameManager->PlayingSetNumber());
  // The win is recorded before either branch, so it counts whichever way the scene is left. A
  // level waits for a choice on the finish panel; otherwise the scene ends by itself.
  if (_gameManager->PlayingLevel()) {
    OpenFinishPanel();
  } else {
    StartRoutine(GoFinish());
  }
}

// The normal way out. The cover gets one second to fade in and FinishActivitySet waits half a
// second more, so the host is told about 1.5 seconds after the start.
engine::Routine ParentSet::GoFinish() {
  if (leaving_) co_return;
  // Set before the first wait, so a back press or a second call during the fade returns at once.
  leaving_ = true;
  StopSpeech();
  MoveOutUI();
  if (imageTransition) {
    // TransitionFade leaves the cover switched off, so it is switched on again before the fade
    // starts.
    imageTransition->SetActive(true);
    if (auto* fade = imageTransition->Get<FadingImage>()) fade->FadeIn(1);
  }
  co_await engine::Seconds(1);
  StartRoutine(FinishActivitySet(currentSceneName));
}

// The early way out: it records nothing and shows no cover, and the host is told after half a
// second.
void ParentSet::GoBack() {
  if (leaving_) return;
  leaving_ = true;
  StopSpeech();
  MoveOutUI();
  StartRoutine(CloseActivitySet(currentSceneName));
}

void ParentSet::GoHome() {
  if (leaving_) return;
  // The order matters: closing the panel slides the buttons in, and GoBack then sends them out
  // again. The other way round they would be called back in while the scene leaves.
  CloseFinishPanel();
  GoBack();
}

// Closes the panel and resets the dots, but starts no activity itself.
void ParentSet::GoReplay() {
  if (leaving_) return;
  CloseFinishPanel();
  ResetIndexCounter();
}

void ParentSet::GoNext() {
  if (leaving_) return;
  CloseFinishPanel();
  // leaving_ must still be false at this point: GoFinish tests it and sets it itself, so raising
  // it here would cancel the exit.
  StartRoutine(GoFinish());
}

// The name is taken by value because the routine outlives the call that started it; a reference
// might no longer be valid after the wait.
engine::Routine ParentSet::CloseActivitySet(std::string sceneName) {
  co_await engine::Seconds(0.5);
  if (_gameManager) _gameManager->CloseActivitySet(sceneName);
}

engine::Routine ParentSet::FinishActivitySet(std::string sceneName) {
  co_await engine::Seconds(0.5);
  if (_gameManager) _gameManager->FinishActivitySet(sceneName);
}

// --- Overlay panels
// ---------------------------------------------------------------------------------

namespace {
// An overlay's sliding card: the child that carries the slide.
MovingUI* CardOf(engine::GameObject* panel) {
  // Only direct children are searched and the first with a MovingUI is taken; a panel without one
  // gives nullptr and simply fades.
  for (const auto& child : panel->children()) {
    if (auto* m = child->Get<MovingUI>()) return m;
  }
  return nullptr;
}

void OpenOverlay(engine::GameObject* panel) {
  panel->SetActive(true);
  if (auto* fade = panel->Get<FadingImage>()) fade->FadeIn(0.5f);
  if (MovingUI* card = CardOf(panel)) card->MoveIn(0.25f);
}

// Leaves the panel active so that the slide and the fade can be seen. CloseFinishPanel and
// CloseInstruction switch it off afterwards through HideLater.
void CloseOverlay(engine::GameObject* panel) {
  if (MovingUI* card = CardOf(panel)) card->MoveOut(0.25f);
  if (auto* fade = panel->Get<FadingImage>()) fade->FadeOut(0.5f);
}
}  // namespace

engine::Routine ParentSet::HideLater(engine::GameObject* go, double seconds) {
  co_await engine::Seconds(seconds);
  if (go) go->SetActive(false);
}

void ParentSet::OpenFinishPanel() {
  // The buttons go out even when the scene has no finish panel; CloseFinishPanel mirrors this and
  // brings them back in either case.
  MoveOutUI();
  if (!finishPanel) return;
  OpenOverlay(finishPanel);
  MovingUI* card = CardOf(finishPanel);
  // The icon is looked up below the sliding card, so a panel without a card keeps the picture it
  // has.
  engine::GameObject* nextIcon = card ? card->gameObject().Find("Next/Icon") : nullptr;
  if (nextIcon && iconNext) {
    if (auto* image = nextIcon->Get<engine::Image>()) image->sprite = iconNext;
  }
}

void ParentSet::CloseFinishPanel() {
  MoveInUI();
  if (!finishPanel) return;
  CloseOverlay(finishPanel);
  StartRoutine(HideLater(finishPanel, 0.5));
}

void ParentSet::OpenInstruction() {
  MoveOutUI();
  // The instruction comes last in the animation order, so its frames wait while another raised
  // animation has frames to show.
  isInstructionPlaying = true;
  if (instructionPanel) OpenOverlay(instructionPanel);
}

void ParentSet::CloseInstruction() {
  MoveInUI();
  if (instructionPanel) CloseOverlay(instructionPanel);
  // The frames stop at once while the panel is still closing, so the picture rests on the last
  // frame shown until the panel goes off.
  isInstructionPlaying = false;
  currentFrame = 0;
  if (instructionPanel) StartRoutine(HideLater(instructionPanel, 0.5));
}

// Shows a notice for three seconds. It does not shut input, because InputOpen looks at
// instructionPanel alone, and the buttons stay where they are.
void ParentSet::OpenWebInstructionPanel(const std::string& webInstruction) {
  if (!webInstructionPanel) return;
  if (auto* text = webInstructionPanel->GetInChildren<engine::Text>(true)) {
    // Set before the panel is switched on, so the previous text does not appear first.
    text->text = webInstruction;
  }
  webInstructionPanel->SetActive(true);
  StartRoutine(HideLater(webInstructionPanel, 3));
}

// --- Card turns
// -------------------------------------------------------------------------------------

ParentSet::CardTurn& ParentSet::StopCardTurn(engine::GameObject* mFront,
                                             engine::GameObject* mBack) {
  // The first turn of a pair creates its entry. The key is ordered, so the two sides must be
  // passed in the same order each time, or the earlier turn is not found and stopped.
  CardTurn& card = cardTurns_[{mFront, mBack}];
  ++card.turn;  // a turn still running sees it is no longer the card's and ends
  // Both rotations are ended, so that a half-done turn does not pull against the one about to
  // start.
  card.front.Kill();
  card.back.Kill();
  return card;
}

// Turns a card in two halves: the visible side goes to 90 degrees, edge-on, and then the other
// side goes to 0. That other side is expected to stand at 90 already, as an earlier turn leaves
// it. Either side may be null; the wait between the halves stays the same.
engine::Routine ParentSet::Flip(engine::GameObject* mFront, engine::GameObject* mBack,
                                bool faceUp) {
  // This reference is held across the waits below, so cardTurns_ must keep its entries in place
  // while other cards are added, and a card's entry must not be removed during its turn.
  CardTurn& card = StopCardTurn(mFront, mBack);
  // If mine is 4 and another flip of this card raises turn to 5, this routine sees the difference
  // on its next frame and ends without starting its second half.
  const uint64_t mine = card.turn;
  engine::GameObject* turnAway = faceUp ? mBack : mFront;
  engine::GameObject* turnIn = faceUp ? mFront : mBack;
  engine::TweenHandle& away = faceUp ? card.back : card.front;
  engine::TweenHandle& in = faceUp ? card.front : card.back;
  if (turnAway) away = engine().tweens().Rotate(*turnAway, {0, 90, 0}, flipTime);
  float i = flipTime;  // a copy: the field keeps its value
  // At least one frame passes even when flipTime is 0. With a flipTime of 0.5 and frames of 0.2, i
  // goes 0.3, 0.1, -0.1, so the second half starts after three frames.
  while (i >= 0) {
    co_await engine::NextFrame();
    if (card.turn != mine) co_return;
    i -= engine().time().deltaTime;
  }
  if (turnIn) in = engine().tweens().Rotate(*turnIn, {0, 0, 0}, flipTime);
}

// Whoever awaits this goes on when the second half has been started, not when it has ended; the
// front is then still turning in.
engine::Routine ParentSet::ToFront(engine::GameObject* mFront, engine::GameObject* mBack) {
  co_await Flip(mFront, mBack, true);
}

engine::Routine ParentSet::ToBack(engine::GameObject* mFront, engine::GameObject* mBack) {
  co_await Flip(mFront, mBack, false);
}

// Turns nothing itself: after half a second it switches the collider of go on, which lets the
// object take answers again.
engine::Routine ParentSet::FlipBackAfterWait(engine::GameObject* go) {
  co_await engine::Seconds(0.5);
  SetColliderState(go, true);
}

}  // namespace lumora
