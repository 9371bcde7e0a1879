#pragma once

#include <string>
#include <vector>

#include "app/activities/choice/choice_records.h"
#include "app/activities/choice/picture_choice.h"
#include "engine/ui/text.h"

namespace lumora {

// The yes/no sets: a picture and a question about it ("Can it fly?"), answered with the Yes
// or the No button; one tap on the right button wins the activity, a wrong one shakes and
// sounds. One mechanic for the four levels: a scene class names itself, its first set ID and
// its number of sets, and gets its own class-wide answer flag.
//
// Derived provides: static constexpr const char* kSceneName; static constexpr int kFirstSet,
// kSetCount.
template <class Derived>
class YesNoSet : public PictureChoice<Derived, YesNoActivity> {
 public:
  using Activity = YesNoActivity;

  engine::GameObject* question = nullptr;  // the question picture
  engine::GameObject* yes = nullptr;       // the Yes button, named "Yes"
  engine::GameObject* no = nullptr;        // the No button, named "No"
  engine::Text* questionText = nullptr;    // the question, shown while the activity runs

  // The activity is won; local taps are ignored while it is set. One per class, kept when the
  // scene unloads; the next display clears it.
  static inline bool correct = false;

  void Describe(engine::Fields& f) override {
    ParentSet::Describe(f);
    f.Field("question", question).Field("yes", yes).Field("no", no);
    this->DescribeSets(f);
    f.Field("questionText", questionText);
  }

  // Replayed answers (the mirroring receiver calls these). They send nothing: a resend would
  // bounce between the two devices. A replayed right answer is trusted.
  void YesCorrect() {
    if (ReplayTaken(yes)) Win(yes);
  }
  void NoCorrect() {
    if (ReplayTaken(no)) Win(no);
  }
  void YesWrong() {
    if (ReplayTaken(yes)) Wrong(yes);
  }
  void NoWrong() {
    if (ReplayTaken(no)) Wrong(no);
  }

 protected:
  void Start() override {
    this->RegisterFlagReset([] { correct = false; });
    this->StartScene({question, yes, no}, {});
  }

  void Update() override {
    if (!this->_gameManager) return;
    engine::GameObject* hit = correct ? nullptr : this->TappedObject();
    const Activity* activity = this->Current();
    if (hit && activity) {
      if (hit->name() == "Yes") Answer(activity->yes, yes, "Yes");
      if (hit->name() == "No") Answer(activity->no, no, "No");
    }
    this->FinishFrame();
  }

  engine::Routine ShowActivity(int index) override {
    this->StartRoutine(this->TransitionFade());
    // No answer is taken until this display ends. Without this, a tap in the first display of
    // a scene (the flag still clear from an earlier run) would win, and this display's last
    // step would then reopen the answers in the middle of that win.
    correct = true;
    const Activity* current = this->At(index);
    if (!current) co_return;
    const Activity activity = *current;
    if (this->instructionText) this->instructionText->text = activity.instruction;
    if (questionText) {
      questionText->text = activity.instruction;
      questionText->gameObject().SetActive(true);
    }
    co_await this->LoadPicture(question, activity.question);
    this->SetFadingListState({yes, no}, 1);
    this->StopLoadingPlaying();
    this->InitFinished();
    this->SpeakNew(activity.instruction);
    this->SetColliderListState({yes, no}, true);
    co_await engine::Seconds(0.25);
    this->HideConfetti();
    correct = false;
  }

 private:
  bool ReplayTaken(const engine::GameObject* button) const {
    return !correct && this->ReplayTakenOn(button);
  }

  void Answer(bool right, engine::GameObject* button, const std::string& name) {
    if (right) {
      Win(button);
      this->Announce(name + "Correct");
    } else {
      Wrong(button);
      this->Announce(name + "Wrong");
    }
  }

  void Win(engine::GameObject* button) {
    correct = true;
    this->SetColliderState(button, false);
    this->StartRoutine(ActivityWin());
  }

  void Wrong(engine::GameObject* button) {
    this->ShakeThis(button);
    this->PlayWrongAudio();
  }

  engine::Routine ActivityWin() {
    co_await this->Celebrate();
    if (questionText) questionText->gameObject().SetActive(false);
    this->SetFadingListState({question, yes, no}, 0);
    co_await engine::Seconds(1.5);
    this->NextActivity();
  }
};

}  // namespace lumora
