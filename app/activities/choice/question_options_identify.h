#pragma once

#include <string>
#include <vector>

#include "app/activities/choice/choice_records.h"
#include "app/activities/choice/multi_answer_identify.h"
#include "engine/ui/text.h"

namespace lumora {

// The identify sets of level 3: a question picture with four options ("Who gives us milk?");
// the child taps every option that answers it. One mechanic for the five noun families: a
// scene class names itself, its first set ID and its number of sets, and when running speech
// is stopped; it gets its own class-wide flags.
//
// Derived provides: static constexpr const char* kSceneName; static constexpr int kFirstSet,
// kSetCount; static constexpr bool kStopsSpeechOnShow (speech stops when each display starts,
// otherwise when each win starts).
template <class Derived>
class QuestionOptionsIdentify : public MultiAnswerIdentify<Derived, QuestionOptionsActivity, 4> {
  using Base = MultiAnswerIdentify<Derived, QuestionOptionsActivity, 4>;

 public:
  using Activity = QuestionOptionsActivity;

  engine::GameObject* question = nullptr;  // the question picture
  std::vector<engine::Vec3> optionPos;     // the four option places
  std::string finalBgSprite;               // the found-answer background

  void Describe(engine::Fields& f) override {
    ParentSet::Describe(f);
    f.Field("question", question);
    this->DescribeOptions(f);
    f.Field("optionPos", optionPos).Field("finalBgSprite", finalBgSprite);
    this->DescribeSets(f);
  }

 protected:
  void Start() override {
    this->ClearFlagsForScene();
    // The question picture keeps its scene size.
    this->StartScene(this->OptionObjects(), {&optionPos});
  }

  engine::Routine ShowActivity(int index) override {
    this->StartRoutine(this->TransitionFade());
    this->BeginDisplay();
    if constexpr (Derived::kStopsSpeechOnShow) this->StopSpeech();
    ParentSet::Shuffle(optionPos);
    const Activity* current = this->At(index);
    if (!current || optionPos.size() < 4) co_return;
    const Activity activity = *current;
    if (this->instructionText) this->instructionText->text = activity.instruction;
    for (engine::GameObject* bg : this->optionBgs) {
      this->SetSprite(bg, nullptr);
      this->SetFadingState(bg, 1);
    }
    co_await this->LoadPicture(question, activity.question);
    for (int k = 0; k < 4; ++k) {
      co_await this->ShowOption(activity, k, optionPos[static_cast<std::size_t>(k)], false);
    }
    co_await this->FinishDisplay(finalBgSprite, activity.instruction);
  }

  engine::Routine ActivityWin() override {
    co_await this->Celebrate(/*stopSpeech=*/!Derived::kStopsSpeechOnShow);
    std::vector<engine::GameObject*> shown{question};
    for (engine::GameObject* go : this->OptionObjects()) shown.push_back(go);
    this->SetFadingListState(shown, 0);
    co_await engine::Seconds(0.25);
    this->NextActivity();
  }
};

}  // namespace lumora
