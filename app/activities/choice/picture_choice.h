#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/core/game_manager.h"
#include "app/core/parent_set.h"
#include "app/mirror/web_sockets_manager.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/test_hooks.h"
#include "engine/main/engine.h"
#include "engine/routine/routine.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/physics_2d.h"

namespace lumora {

// What the picture-choice scenes share, whatever their mechanic: the set lists and the choice
// of one by set ID, the scene start up to the first display, the loading of one picture, the
// mirroring send, the tap under the pointer, and the scene buttons.
//
// Derived provides: static constexpr const char* kSceneName; static constexpr int kFirstSet,
// kSetCount. A mechanic derives from this with Derived and its activity record, and supplies
// the display step.
template <class Derived, class ActivityT>
class PictureChoice : public ParentSet {
 public:
  using Activity = ActivityT;

  PictureChoice() : activitySets(static_cast<std::size_t>(Derived::kSetCount)) {}

  std::vector<std::vector<Activity>> activitySets;  // _activitiesSet1 ... one per set
  int currentActivity = 0;  // 0-based; equals the number of activities once the set is won
  std::vector<Activity> _activities;  // the set being played; empty for a set ID out of range

  void Bind(engine::Methods& m) override {
    ParentSet::Bind(m);
    m.Add("Back", [this] { Back(); });
    m.Add("Home", [this] { Home(); });
    m.Add("Replay", [this] { Replay(); });
    m.Add("Next", [this] { Next(); });
    m.Add("Speaker", [this] { Speaker(); });
  }

  // The back button.
  void Back() { GoBack(); }
  // The finish panel's home button.
  void Home() { GoHome(); }
  // The finish panel's replay button: the set again from its first activity.
  void Replay() {
    if (leaving()) return;
    currentActivity = 0;
    GoReplay();
    StartRoutine(ShowActivity(0));
  }
  // The finish panel's next button.
  void Next() { GoNext(); }
  // The speaker button: the current instruction again; nothing past the last activity.
  void Speaker() {
    if (const Activity* a = Current()) SpeakerPlay(a->instruction);
  }

 protected:
  // The display step of activity `index` (always currentActivity).
  virtual engine::Routine ShowActivity(int index) = 0;

  // The set lists, in field order.
  void DescribeSets(engine::Fields& f) {
    for (std::size_t k = 0; k < activitySets.size(); ++k) f.Field(SetFieldName(k), activitySets[k]);
  }

  // The scene start: finds the controller, takes the set's list by set ID, starts the loading
  // animation, scales the objects and positions for the screen, and resolves the label; the
  // first activity is shown when that completes, whatever its outcome. False without a
  // GameManager.
  bool StartScene(const std::vector<engine::GameObject*>& scaled,
                  const std::vector<std::vector<engine::Vec3>*>& positions) {
    if (!InitGameManager()) return false;
    SetCurrentScene(Derived::kSceneName);
    const int k = currentSetNumber - Derived::kFirstSet;
    if (k >= 0 && k < Derived::kSetCount) _activities = activitySets[static_cast<std::size_t>(k)];
    InitLoadingAnimation();
    InitGameObjectsResolution(scaled, positions);
    StartRoutine(DownloadIdentifyNounAssets());
    return true;
  }

  // The activity being played, or nullptr past the last one.
  const Activity* Current() const { return At(currentActivity); }
  const Activity* At(int index) const {
    if (index < 0 || index >= static_cast<int>(_activities.size())) return nullptr;
    return &_activities[static_cast<std::size_t>(index)];
  }

  // Loads one sprite by key and waits for it; out is nullptr when the load failed.
  engine::Routine Load(const std::string& key, engine::SpritePtr& out) {
    auto load = engine().template service<engine::AssetCatalogue>().LoadSprite(key);
    co_await engine::Await(load);
    out = load->succeeded() ? load->value : nullptr;
  }

  // Loads a picture onto the object and fades it in; a failed load leaves the object as it was
  // and does not fade it.
  engine::Routine LoadPicture(engine::GameObject* go, const std::string& key) {
    engine::SpritePtr sprite;
    co_await Load(key, sprite);
    if (!sprite) co_return;
    SetSprite(go, sprite);
    SetFadingState(go, 1);
  }

  // The first 0.75 s of every win: the praise for the activity's index after the win chime,
  // then the confetti. Running speech stops first unless the scene stops it elsewhere.
  engine::Routine Celebrate(bool stopSpeech = true) {
    if (stopSpeech) StopSpeech();
    PlayActivityWinAudio();
    ActivityDoneAudio(currentActivity);
    co_await engine::Seconds(0.5);
    ShowConfetti({0, 0, 1});
    co_await engine::Seconds(0.25);
  }

  // Registers, once per scene class and call, the reset of class-wide flags that tests run
  // between cases.
  template <class Reset>
  static void RegisterFlagReset(Reset reset) {
    static const bool registered = (engine::TestHooks::RegisterReset(reset), true);
    (void)registered;
  }

  // Announces a local answer to the mirroring peer: "_Playing:<scene>_<answer>". Nothing is sent
  // when the scene found no mirroring component.
  void Announce(const std::string& answer) {
    if (_webSocketsManager) {
      _webSocketsManager->SendThisMessage(std::string("_Playing:") + Derived::kSceneName + "_" +
                                          answer);
    }
  }

  // The object of this scene whose collider the pointer went down on in this frame, while the
  // scene takes input (no instruction panel open, not leaving); nullptr otherwise.
  engine::GameObject* TappedObject() {
    engine::Input& input = engine().input();
    if (!InputOpen() || !input.pointerWentDown()) return nullptr;
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(engine(), input.pointerPosition());
    if (!hit || &hit.gameObject->scene() != &gameObject().scene()) return nullptr;
    return hit.gameObject;
  }

  // Whether a local tap could hit the object now: it is active and its collider is on. A
  // replayed answer is taken only then, and only while an activity is current and the scene is
  // not leaving; an open instruction panel does not stop it (the peer steers).
  bool ReplayTakenOn(const engine::GameObject* go) const {
    if (!Current() || leaving() || !go || !go->activeInHierarchy()) return false;
    const auto* c = go->Get<engine::BoxCollider2D>();
    return c && c->enabled();
  }

  // The end of every per-frame step: the frame animations and the back key.
  void FinishFrame() {
    PlayingAnimation();
    AndroidCodeOnUpdate();
  }

  // The end of a win: the activity's dot turns blue and the next activity is shown, or the set
  // is won after the last one.
  void NextActivity() {
    MarkIndexCounter(currentActivity);
    ++currentActivity;
    if (currentActivity == static_cast<int>(_activities.size())) {
      StartRoutine(SetWin());
    } else {
      StartRoutine(ShowActivity(currentActivity));
    }
  }

  // Speaks the instruction unless it was the last one shown, which it becomes either way.
  void SpeakNew(const std::string& instruction) {
    if (instruction != lastInstruction) SpeakerPlay(instruction);
    lastInstruction = instruction;
  }

 private:
  static const std::string& SetFieldName(std::size_t k) {
    static const auto names = [] {
      std::array<std::string, Derived::kSetCount> n;
      for (std::size_t i = 0; i < n.size(); ++i) n[i] = "_activitiesSet" + std::to_string(i + 1);
      return n;
    }();
    return names[k];
  }

  engine::Routine DownloadIdentifyNounAssets() {
    auto located = engine().template service<engine::AssetCatalogue>().ResolveLocations(label);
    co_await engine::Await(located);  // whatever the outcome, the activity is shown
    LoadIdentifyNounObjects();
  }

  void LoadIdentifyNounObjects() {
    MoveInUI();
    StartRoutine(ShowActivity(currentActivity));
  }
};

}  // namespace lumora
