#pragma once

#include <string>
#include <vector>

#include "app/activities/choice/choice_records.h"
#include "app/activities/choice/picture_choice.h"
#include "app/motion/moving_go.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace lumora {

// The identify sets of level 1: three pictures and an instruction; the first tap on a right
// picture wins the activity, a wrong one shakes and sounds. One mechanic for the five noun
// families: a scene class names itself, its first set ID and its number of sets, and gets its
// own class-wide answer flag.
//
// Derived provides: static constexpr const char* kSceneName; static constexpr int kFirstSet,
// kSetCount; optionally kLogsMissingMirror.
template <class Derived>
class SingleAnswerIdentify : public PictureChoice<Derived, SingleAnswerActivity> {
  using Base = PictureChoice<Derived, SingleAnswerActivity>;

 public:
  using Activity = SingleAnswerActivity;

  engine::GameObject* option1Bg = nullptr;
  engine::GameObject* option1 = nullptr;
  engine::GameObject* option2Bg = nullptr;
  engine::GameObject* option2 = nullptr;
  engine::GameObject* option3Bg = nullptr;
  engine::GameObject* option3 = nullptr;
  std::string bgOption;
  std::string bgCorrect;
  std::vector<engine::Vec3> optionPos;
  engine::SpritePtr finalBg;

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
    this->DescribeSets(f);
  }

  // Replayed answers (the mirroring receiver calls these); they send nothing.
  void Option1Correct() { ReplayCorrect(0); }
  void Option2Correct() { ReplayCorrect(1); }
  void Option3Correct() { ReplayCorrect(2); }
  void Option1Wrong() { ReplayWrong(0); }
  void Option2Wrong() { ReplayWrong(1); }
  void Option3Wrong() { ReplayWrong(2); }

 protected:
  void Start() override {
    this->RegisterFlagReset([] { correct = false; });
    this->StartScene({option1Bg, option1, option2Bg, option2, option3Bg, option3}, {&optionPos});
  }

  void Update() override {
    if (!this->_gameManager) return;
    engine::GameObject* hit = correct ? nullptr : this->TappedObject();
    const int index = hit ? OptionIndex(hit->name()) : -1;
    if (index >= 0 && this->Current()) {
      if (this->Current()->Answer(index)) {
        Win(index);
        this->Announce("Option" + std::to_string(index + 1) + "Correct");
      } else {
        this->ShakeThis(Picture(index));
        this->PlayWrongAudio();
        this->Announce("Option" + std::to_string(index + 1) + "Wrong");
      }
    }
    if constexpr (requires { Derived::kLogsMissingMirror; }) {
      if (!this->_webSocketsManager) engine::Log::Debug("no mirroring component");
    }
    this->FinishFrame();
  }

  engine::Routine ShowActivity(int index) override {
    this->StartRoutine(this->TransitionFade());
    // No answer is taken until this display ends. Without this, a tap in the first display of
    // a scene (the flag still clear from an earlier run) would win, and this display's last
    // step would then reopen the answers in the middle of that win.
    correct = true;
    ParentSet::Shuffle(optionPos);
    const Activity* current = this->At(index);
    if (!current || optionPos.size() < 3) co_return;
    const Activity activity = *current;
    if (this->instructionText) this->instructionText->text = activity.instruction;
    engine::SpritePtr sprite;
    co_await this->Load(bgOption, sprite);
    if (sprite) this->SetSpriteList(Backgrounds(), sprite);
    for (int i = 0; i < 3; ++i) {
      Picture(i)->transform().SetPosition(optionPos[static_cast<std::size_t>(i)]);
      Background(i)->transform().SetPosition(optionPos[static_cast<std::size_t>(i)]);
      this->SetFadingState(Background(i), 1);
      co_await this->LoadPicture(Picture(i), activity.Option(i));
    }
    co_await this->Load(bgCorrect, sprite);
    if (sprite) finalBg = sprite;
    this->StopLoadingPlaying();
    this->InitFinished();
    this->SpeakNew(activity.instruction);
    this->SetColliderListState(Pictures(), true);
    co_await engine::Seconds(0.25);
    this->HideConfetti();
    correct = false;
  }

 private:
  static int OptionIndex(const std::string& name) {
    if (name == "Option1") return 0;
    if (name == "Option2") return 1;
    if (name == "Option3") return 2;
    return -1;
  }

  engine::GameObject* Picture(int index) const {
    return index == 0 ? option1 : index == 1 ? option2 : option3;
  }
  engine::GameObject* Background(int index) const {
    return index == 0 ? option1Bg : index == 1 ? option2Bg : option3Bg;
  }
  std::vector<engine::GameObject*> Pictures() const { return {option1, option2, option3}; }
  std::vector<engine::GameObject*> Backgrounds() const { return {option1Bg, option2Bg, option3Bg}; }

  // A replayed answer is taken only when a local tap on that picture would be: the activity
  // waits for answers and the picture's collider is on.
  bool ReplayTaken(int index) const { return !correct && this->ReplayTakenOn(Picture(index)); }

  void ReplayCorrect(int index) {
    if (ReplayTaken(index)) Win(index);
  }

  void ReplayWrong(int index) {
    if (!ReplayTaken(index)) return;
    this->ShakeThis(Picture(index));
    this->PlayWrongAudio();
  }

  void Win(int index) {
    correct = true;
    this->SetColliderListState(Pictures(), false);
    this->SetSprite(Background(index), finalBg);
    this->StartRoutine(ActivityWin());
  }

  engine::Routine ActivityWin() {
    co_await this->Celebrate();
    this->SetFadingListState(Backgrounds(), 0);
    const Activity* a = this->Current();
    for (int i = 0; i < 3; ++i) {
      if (a && a->Answer(i)) {
        this->StartRoutine(AnswerFocus(Picture(i)));
      } else {
        this->SetFadingState(Picture(i), 0);
      }
    }
    co_await engine::Seconds(1.5);
    this->NextActivity();
  }

  engine::Routine AnswerFocus(engine::GameObject* picture) {
    if (auto* m = picture->Get<MovingGO>()) m->MoveIn(1);
    co_await engine::Seconds(1);
    this->SetFadingState(picture, 0);
  }
};

}  // namespace lumora
