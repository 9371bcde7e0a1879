#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/core/fading_sprite.h"
#include "app/core/game_manager.h"
#include "app/core/moving_go.h"
#include "app/core/parent_set.h"
#include "app/mirror/web_sockets_manager.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/test_hooks.h"
#include "engine/ui/text.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/physics_2d.h"
#include "engine/world2d/sprite_renderer.h"

namespace lumora {

// The identify sets of level 1: three pictures and an instruction; the first tap on a right
// picture wins the activity, a wrong one shakes and sounds. One mechanic for the five noun
// families: a scene class names itself, its first set ID and its number of sets, and gets its
// own class-wide answer flag.
//
// Derived provides: static constexpr const char* kSceneName; static constexpr int kFirstSet,
// kSetCount.
template <class Derived>
class SingleAnswerIdentify : public ParentSet {
 public:
  SingleAnswerIdentify() : activitySets(static_cast<std::size_t>(Derived::kSetCount)) {}

  // One activity of a set, filled from scene data.
  struct Activity {
    std::string option1;
    bool option1Ans = false;
    std::string option2;
    bool option2Ans = false;
    std::string option3;
    bool option3Ans = false;
    std::string instruction;
    void Describe(engine::Fields& f) {
      f.Field("option1", option1)
          .Field("option1Ans", option1Ans)
          .Field("option2", option2)
          .Field("option2Ans", option2Ans)
          .Field("option3", option3)
          .Field("option3Ans", option3Ans)
          .Field("instruction", instruction);
    }
  };

  engine::GameObject* option1Bg = nullptr;
  engine::GameObject* option1 = nullptr;
  engine::GameObject* option2Bg = nullptr;
  engine::GameObject* option2 = nullptr;
  engine::GameObject* option3Bg = nullptr;
  engine::GameObject* option3 = nullptr;
  std::string bgOption;
  std::string bgCorrect;
  std::vector<engine::Vec3> optionPos;
  std::vector<std::vector<Activity>> activitySets;  // _activitiesSet1 ... one per set
  engine::SpritePtr finalBg;
  int currentActivity = 0;
  std::vector<Activity> _activities;

  // The answer flag: one per class, kept when the scene unloads.
  static inline bool correct = false;

  void Describe(engine::Fields& f) override {
    ParentSet::Describe(f);
    f.Field("option1Bg", option1Bg)
        .Field("option1", option1)
        .Field("option2Bg", option2Bg)
        .Field("option2", option2)
        .Field("option3Bg", option3Bg)
        .Field("option3", option3)
        .Field("bgOption", bgOption)
        .Field("bgCorrect", bgCorrect)
        .Field("optionPos", optionPos);
    for (std::size_t k = 0; k < activitySets.size(); ++k) {
      f.Field(SetFieldName(k), activitySets[k]);
    }
  }

  void Bind(engine::Methods& m) override {
    ParentSet::Bind(m);
    m.Add("Back", [this] { Back(); });
    m.Add("Home", [this] { Home(); });
    m.Add("Replay", [this] { Replay(); });
    m.Add("Next", [this] { Next(); });
    m.Add("Speaker", [this] { Speaker(); });
  }

  // Replayed answers (the mirroring receiver calls these); they send nothing.
  void Option1Correct() { ReplayCorrect(0); }
  void Option2Correct() { ReplayCorrect(1); }
  void Option3Correct() { ReplayCorrect(2); }
  void Option1Wrong() { ReplayWrong(0); }
  void Option2Wrong() { ReplayWrong(1); }
  void Option3Wrong() { ReplayWrong(2); }

  void Back() { GoBack(); }
  void Home() { GoHome(); }
  void Replay() {
    if (leaving()) return;
    currentActivity = 0;
    GoReplay();
    StartRoutine(ShowActivity(0));
  }
  void Next() { GoNext(); }
  void Speaker() {
    if (const Activity* a = Current()) SpeakerPlay(a->instruction);
  }

 protected:
  void Start() override {
    static const bool registered = [] {
      engine::TestHooks::RegisterReset([] { correct = false; });
      return true;
    }();
    (void)registered;
    if (!InitGameManager()) return;
    SetCurrentScene(Derived::kSceneName);
    const int k = currentSetNumber - Derived::kFirstSet;
    if (k >= 0 && k < Derived::kSetCount) _activities = activitySets[static_cast<std::size_t>(k)];
    InitLoadingAnimation();
    InitGameObjectsResolution({option1Bg, option1, option2Bg, option2, option3Bg, option3},
                              {&optionPos});
    StartRoutine(DownloadIdentifyNounAssets());
  }

  void Update() override {
    if (!_gameManager) return;
    engine::Input& input = engine().input();
    if (InputOpen() && input.pointerWentDown() && !correct) {
      const engine::RaycastHit2D hit =
          engine::Physics2D::Raycast(engine(), input.pointerPosition());
      const int index = hit && &hit.gameObject->scene() == &gameObject().scene()
                            ? OptionIndex(hit.gameObject->name())
                            : -1;
      if (index >= 0 && Current()) {
        std::string action;
        if (Flag(*Current(), index)) {
          Win(index);
          action = "Correct";
        } else {
          ShakeThis(Picture(index));
          PlayWrongAudio();
          action = "Wrong";
        }
        if (_webSocketsManager) {
          _webSocketsManager->SendThisMessage(std::string("_Playing:") + Derived::kSceneName +
                                              "_Option" + std::to_string(index + 1) + action);
        }
      }
    }
    if constexpr (requires { Derived::kLogsMissingMirror; }) {
      if (!_webSocketsManager) engine::Log::Debug("no mirroring component");
    }
    PlayingAnimation();
    AndroidCodeOnUpdate();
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

  static int OptionIndex(const std::string& name) {
    if (name == "Option1") return 0;
    if (name == "Option2") return 1;
    if (name == "Option3") return 2;
    return -1;
  }

  static bool Flag(const Activity& a, int index) {
    return index == 0 ? a.option1Ans : index == 1 ? a.option2Ans : a.option3Ans;
  }
  static const std::string& Key(const Activity& a, int index) {
    return index == 0 ? a.option1 : index == 1 ? a.option2 : a.option3;
  }
  engine::GameObject* Picture(int index) const {
    return index == 0 ? option1 : index == 1 ? option2 : option3;
  }
  engine::GameObject* Background(int index) const {
    return index == 0 ? option1Bg : index == 1 ? option2Bg : option3Bg;
  }
  std::vector<engine::GameObject*> Pictures() const { return {option1, option2, option3}; }
  std::vector<engine::GameObject*> Backgrounds() const { return {option1Bg, option2Bg, option3Bg}; }

  // The activity being played, or nullptr past the last one.
  const Activity* Current() const {
    if (currentActivity < 0 || currentActivity >= static_cast<int>(_activities.size()))
      return nullptr;
    return &_activities[static_cast<std::size_t>(currentActivity)];
  }

  bool ColliderOn(int index) const {
    engine::GameObject* p = Picture(index);
    auto* c = p ? p->Get<engine::BoxCollider2D>() : nullptr;
    return c && c->enabled() && p->activeInHierarchy();
  }

  // A replayed answer is taken only when a local tap on that picture would be: the activity
  // waits for answers and the picture's collider is on.
  bool ReplayTaken(int index) const {
    return !correct && Current() && !leaving() && ColliderOn(index);
  }

  void ReplayCorrect(int index) {
    if (ReplayTaken(index)) Win(index);
  }

  void ReplayWrong(int index) {
    if (!ReplayTaken(index)) return;
    ShakeThis(Picture(index));
    PlayWrongAudio();
  }

  void Win(int index) {
    correct = true;
    SetColliderListState(Pictures(), false);
    SetSprite(Background(index), finalBg);
    StartRoutine(ActivityWin());
  }

  engine::Routine DownloadIdentifyNounAssets() {
    auto located = engine().template service<engine::AssetCatalogue>().ResolveLocations(label);
    co_await engine::Await(located);  // whatever the outcome, the activity is shown
    MoveInUI();
    StartRoutine(ShowActivity(currentActivity));
  }

  // Loads one sprite and waits for it; nullptr when the load failed.
  engine::Routine Load(const std::string& key, engine::SpritePtr& out) {
    auto load = engine().template service<engine::AssetCatalogue>().LoadSprite(key);
    co_await engine::Await(load);
    out = load->succeeded() ? load->value : nullptr;
  }

  engine::Routine ShowActivity(int index) {
    StartRoutine(TransitionFade());
    Shuffle(optionPos);
    if (index < 0 || index >= static_cast<int>(_activities.size()) || optionPos.size() < 3)
      co_return;
    const Activity activity = _activities[static_cast<std::size_t>(index)];
    if (instructionText) instructionText->text = activity.instruction;
    engine::SpritePtr sprite;
    co_await Load(bgOption, sprite);
    if (sprite) SetSpriteList(Backgrounds(), sprite);
    for (int i = 0; i < 3; ++i) {
      Picture(i)->transform().SetPosition(optionPos[static_cast<std::size_t>(i)]);
      Background(i)->transform().SetPosition(optionPos[static_cast<std::size_t>(i)]);
      SetFadingState(Background(i), 1);
      co_await Load(Key(activity, i), sprite);
      if (sprite) {
        SetSprite(Picture(i), sprite);
        SetFadingState(Picture(i), 1);
      }
    }
    co_await Load(bgCorrect, sprite);
    if (sprite) finalBg = sprite;
    StopLoadingPlaying();
    InitFinished();
    if (activity.instruction != lastInstruction) SpeakerPlay(activity.instruction);
    lastInstruction = activity.instruction;
    SetColliderListState(Pictures(), true);
    co_await engine::Seconds(0.25);
    HideConfetti();
    correct = false;
  }

  engine::Routine ActivityWin() {
    StopSpeech();
    PlayActivityWinAudio();
    ActivityDoneAudio(currentActivity);
    co_await engine::Seconds(0.5);
    ShowConfetti({0, 0, 1});
    co_await engine::Seconds(0.25);
    SetFadingListState(Backgrounds(), 0);
    const Activity* a = Current();
    for (int i = 0; i < 3; ++i) {
      if (a && Flag(*a, i)) {
        StartRoutine(AnswerFocus(Picture(i)));
      } else {
        SetFadingState(Picture(i), 0);
      }
    }
    co_await engine::Seconds(1.5);
    MarkIndexCounter(currentActivity);
    ++currentActivity;
    if (currentActivity == static_cast<int>(_activities.size())) {
      StartRoutine(SetWin());
    } else {
      StartRoutine(ShowActivity(currentActivity));
    }
  }

  engine::Routine AnswerFocus(engine::GameObject* picture) {
    if (auto* m = picture->Get<MovingGO>()) m->MoveIn(1);
    co_await engine::Seconds(1);
    SetFadingState(picture, 0);
  }
};

}  // namespace lumora
