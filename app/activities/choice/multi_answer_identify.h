#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/activities/choice/picture_choice.h"

namespace lumora {

// The find-them-all part of the identify sets of levels 2 and 3: N option pictures, each with a
// background; a tap on a flagged option marks it found (its collider goes off and its
// background shows the found picture), a tap on any other shakes it and sounds. The activity
// is won in the frame in which every option is found or needs no tap. The display and win
// steps are the level's own.
//
// The flags are class-wide (one set per scene class) and outlive the scene. They are cleared
// when the scene starts and when each display starts, so a run left early or a late replay
// never counts for the next activity; the display then marks the options that need no tap.
// Right answers are taken only while the activity waits for answers: from the display
// switching the colliders on to the win, which starts in the same frame as the last needed
// answer. Wrong taps during the win still shake and sound.
template <class Derived, class ActivityT, int N>
class MultiAnswerIdentify : public PictureChoice<Derived, ActivityT> {
 public:
  static constexpr int kOptions = N;

  std::array<engine::GameObject*, N> optionBgs{};  // option1Bg ...: the options' backgrounds
  std::array<engine::GameObject*, N> options{};    // option1 ...: pictures named "Option1" ...
  engine::SpritePtr finalBg;                       // the found-answer background

  // The win of the current activity is due; set and cleared within one frame.
  static inline bool correct = false;
  // correct1 ... correctN: option k is found, or needs no tap.
  static inline std::array<bool, N> found{};

  // Replayed answers (the mirroring receiver calls these); they send nothing. A replayed
  // right answer is trusted whatever the local record says.
  void Option1Correct() { ReplayCorrect(0); }
  void Option2Correct() { ReplayCorrect(1); }
  void Option3Correct() { ReplayCorrect(2); }
  void Option4Correct() { ReplayCorrect(3); }
  void Option1Wrong() { ReplayWrong(0); }
  void Option2Wrong() { ReplayWrong(1); }
  void Option3Wrong() { ReplayWrong(2); }
  void Option4Wrong() { ReplayWrong(3); }
  // Whether the activity waits for answers (its colliders are on and no win has started).
  bool waiting() const { return waiting_; }

 protected:
  // The option objects in field order: option1Bg, option1, option2Bg, option2, ...
  void DescribeOptions(engine::Fields& f) {
    static const auto names = [] {
      std::array<std::string, 2 * N> n;
      for (int k = 0; k < N; ++k) {
        n[static_cast<std::size_t>(2 * k)] = "option" + std::to_string(k + 1) + "Bg";
        n[static_cast<std::size_t>(2 * k + 1)] = "option" + std::to_string(k + 1);
      }
      return n;
    }();
    for (std::size_t k = 0; k < N; ++k) {
      f.Field(names[2 * k], optionBgs[k]).Field(names[2 * k + 1], options[k]);
    }
  }

  // The objects the resolution scaling takes, in field order.
  std::vector<engine::GameObject*> OptionObjects() const {
    std::vector<engine::GameObject*> all;
    for (std::size_t k = 0; k < N; ++k) {
      all.push_back(optionBgs[k]);
      all.push_back(options[k]);
    }
    return all;
  }
  std::vector<engine::GameObject*> Pictures() const { return {options.begin(), options.end()}; }
  std::vector<engine::GameObject*> Backgrounds() const {
    return {optionBgs.begin(), optionBgs.end()};
  }

  // The scene start's first step: no flag of an earlier run counts.
  void ClearFlagsForScene() {
    this->RegisterFlagReset([] { ClearFlags(); });
    ClearFlags();
  }

  // The level's win sequence, started in the frame the activity is won.
  virtual engine::Routine ActivityWin() = 0;

  void Update() override {
    if (!this->_gameManager) return;
    if (this->InputOpen()) {
      engine::GameObject* hit = correct ? nullptr : this->TappedObject();
      const int k = hit ? OptionIndex(hit->name()) : -1;
      const auto* activity = this->Current();
      if (k >= 0 && activity) {
        const std::string option = "Option" + std::to_string(k + 1);
        if (!activity->Answer(k)) {
          this->PlayWrongAudio();
          this->ShakeThis(options[static_cast<std::size_t>(k)]);
          this->Announce(option + "Wrong");
        } else if (waiting_) {
          Find(k);
          this->Announce(option + "Correct");
        }
      }
      if (waiting_ && AllFound()) correct = true;
      if (correct) {
        ClearFlags();
        waiting_ = false;
        this->StartRoutine(ActivityWin());
      }
    }
    this->FinishFrame();
  }

  // The first part of every display: no option counts as found and none can be tapped until
  // the new pictures are in place.
  void BeginDisplay() {
    ClearFlags();
    waiting_ = false;
    this->SetColliderListState(Pictures(), false);
  }

  // Places option k and its background at the spot (fading the background in if asked) and
  // loads its picture. An option the record does not flag needs no tap and counts as found at
  // once.
  engine::Routine ShowOption(const ActivityT& activity, int k, engine::Vec3 at,
                             bool fadeBackground) {
    const auto i = static_cast<std::size_t>(k);
    if (!activity.Answer(k)) found[i] = true;
    options[i]->transform().SetPosition(at);
    optionBgs[i]->transform().SetPosition(at);
    if (fadeBackground) this->SetFadingState(optionBgs[i], 1);
    co_await this->LoadPicture(options[i], activity.Option(k));
  }

  // The end of every display: the found-answer background, the loading display goes, the
  // instruction is spoken when new, and the options can be tapped; answers are taken from now.
  engine::Routine FinishDisplay(const std::string& foundKey, const std::string& instruction) {
    engine::SpritePtr sprite;
    co_await this->Load(foundKey, sprite);
    if (sprite) finalBg = sprite;
    this->StopLoadingPlaying();
    this->InitFinished();
    this->SpeakNew(instruction);
    this->SetColliderListState(Pictures(), true);
    waiting_ = true;
    co_await engine::Seconds(0.25);
    this->HideConfetti();
    correct = false;
  }

  // A replay is taken only when a local tap on that option would be: the activity waits for
  // answers and the option's collider is on.
  bool ReplayTaken(int k) const {
    return waiting_ && this->ReplayTakenOn(options[static_cast<std::size_t>(k)]);
  }

  void ReplayCorrect(int k) {
    if (ReplayTaken(k)) Find(k);
  }

  void ReplayWrong(int k) {
    if (!ReplayTaken(k)) return;
    this->PlayWrongAudio();
    this->ShakeThis(options[static_cast<std::size_t>(k)]);
  }

 private:
  static void ClearFlags() {
    correct = false;
    found.fill(false);
  }

  static bool AllFound() {
    for (bool f : found) {
      if (!f) return false;
    }
    return true;
  }

  static int OptionIndex(const std::string& name) {
    static const auto names = [] {
      std::array<std::string, N> n;
      for (int k = 0; k < N; ++k) n[static_cast<std::size_t>(k)] = "Option" + std::to_string(k + 1);
      return n;
    }();
    for (int k = 0; k < N; ++k) {
      if (name == names[static_cast<std::size_t>(k)]) return k;
    }
    return -1;
  }

  void Find(int k) {
    const auto i = static_cast<std::size_t>(k);
    found[i] = true;
    this->SetColliderState(options[i], false);
    this->SetSprite(optionBgs[i], finalBg);
  }

  bool waiting_ = false;
};

}  // namespace lumora
