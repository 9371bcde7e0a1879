#pragma once

#include <string>
#include <vector>

#include "app/activities/choice/choice_records.h"
#include "app/activities/choice/multi_answer_identify.h"
#include "engine/ui/text.h"

namespace lumora {

// The identify sets of level 2: six pictures on tiles and an instruction ("Tap all the
// birds."); the child taps every flagged picture, in any order. One mechanic for the five noun
// families: a scene class names itself, its first set ID and its number of sets, and gets its
// own class-wide flags.
//
// Derived provides: static constexpr const char* kSceneName; static constexpr int kFirstSet,
// kSetCount.
template <class Derived>
class SixOptionIdentify : public MultiAnswerIdentify<Derived, SixOptionActivity, 6> {
  using Base = MultiAnswerIdentify<Derived, SixOptionActivity, 6>;

 public:
  using Activity = SixOptionActivity;

  std::string bgOption;                 // the plain option background
  std::string bgCorrect;                // the found-answer background
  std::vector<engine::Vec3> optionPos;  // the six option places

  void Describe(engine::Fields& f) override {
    ParentSet::Describe(f);
    this->DescribeOptions(f);
    f.Field("bgOption", bgOption).Field("bgCorrect", bgCorrect).Field("optionPos", optionPos);
    this->DescribeSets(f);
  }

  // Replayed answers on options 5 and 6 (1 to 4 are the shared ones); they send nothing.
  void Option5Correct() { this->ReplayCorrect(4); }
  void Option6Correct() { this->ReplayCorrect(5); }
  void Option5Wrong() { this->ReplayWrong(4); }
  void Option6Wrong() { this->ReplayWrong(5); }

 protected:
  void Start() override {
    this->ClearFlagsForScene();
    this->StartScene(this->OptionObjects(), {&optionPos});
  }

  engine::Routine ShowActivity(int index) override {
    this->StartRoutine(this->TransitionFade());
    this->BeginDisplay();
    ParentSet::Shuffle(optionPos);
    const Activity* current = this->At(index);
    if (!current || optionPos.size() < 6) co_return;
    const Activity activity = *current;
    if (this->instructionText) this->instructionText->text = activity.instruction;
    engine::SpritePtr sprite;
    co_await this->Load(bgOption, sprite);
    if (sprite) this->SetSpriteList(this->Backgrounds(), sprite);
    for (int k = 0; k < 6; ++k) {
      co_await this->ShowOption(activity, k, optionPos[static_cast<std::size_t>(k)], true);
    }
    co_await this->FinishDisplay(bgCorrect, activity.instruction);
  }

  engine::Routine ActivityWin() override {
    co_await this->Celebrate();
    this->SetFadingListState(this->Backgrounds(), 0);
    const Activity* a = this->Current();
    for (int k = 0; k < 6; ++k) {
      engine::GameObject* picture = this->options[static_cast<std::size_t>(k)];
      if (a && a->Answer(k)) {
        this->StartRoutine(AnswerFocus(picture));
      } else {
        this->SetFadingState(picture, 0);
      }
    }
    co_await engine::Seconds(1.5);
    this->NextActivity();
  }

 private:
  // A flagged picture stays a moment longer, then fades like the others.
  engine::Routine AnswerFocus(engine::GameObject* answer) {
    co_await engine::Seconds(1);
    this->SetFadingState(answer, 0);
  }
};

}  // namespace lumora
