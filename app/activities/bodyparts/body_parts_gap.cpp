#include "app/activities/bodyparts/body_parts_gap.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/world2d/sprite_renderer.h"

namespace lumora {

void BodyPartsGapActivity::Describe(engine::Fields& f) {
  for (int k = 0; k < kBodyPartsGapCells; ++k) {
    f.Field("quesSeq" + std::to_string(k + 1), quesSeq[static_cast<std::size_t>(k)]);
  }
  f.Field("answer", answer).Field("option", option).Field("instruction", instruction);
}

BodyPartsGap::BodyPartsGap(std::string sceneName, bool* filled)
    : RecordActivity(std::move(sceneName)), filled_(filled) {
  RegisterFlagReset(filled_, [filled] { *filled = false; });
  auto& s = drag.settings;
  s.excluded = {"QuestionBg"};
  s.rightDrops = {{"Answer", "QuestionBg"}};
  s.inputGuard = [this] { return InputOpen() && !*filled_; };
  // Here the object hit shakes first, then the clip sounds.
  s.wrongTarget = DragGesture::Feedback::kShakeThenSound;
  s.otherObject = DragGesture::Feedback::kShakeThenSound;
  s.nothing = DragGesture::Feedback::kNone;
  s.nothingHeld = DragGesture::NothingHeld::kJudge;
  drag.hooks.rightDrop = [this](engine::GameObject* piece, engine::GameObject&) {
    if (piece) Fill();
  };
}

void BodyPartsGap::Describe(engine::Fields& f) {
  ParentSet::Describe(f);
  for (int k = 0; k < kCells; ++k) {
    f.Field("quesSeq" + std::to_string(k + 1), quesSeq[static_cast<std::size_t>(k)]);
  }
  f.Field("question", question).Field("questionBg", questionBg);
  f.Field("answer", answer).Field("answerBg", answerBg);
  f.Field("option", option).Field("optionBg", optionBg);
  f.Field("bgQuestion", bgQuestion).Field("bgOption", bgOption).Field("optionPos", optionPos);
  DescribeSets(f);
}

void BodyPartsGap::Start() { StartScene(Scaled(), {&optionPos}); }

engine::Routine BodyPartsGap::ShowActivity(int index) {
  BeginDisplay(optionPos);
  if (!HasActivity(index) || optionPos.size() < 2) co_return;
  const Activity activity = At(index);
  for (engine::GameObject* go : {questionBg, answer, option}) go->SetActive(true);
  if (instructionText) instructionText->text = activity.instruction;
  answer->transform().SetPosition(optionPos[0]);
  co_await LoadPicture(answer, activity.answer);
  option->transform().SetPosition(optionPos[1]);
  co_await LoadPicture(option, activity.option);
  SetSprite(question, nullptr);
  SetFadingState(question, 1);
  co_await LoadPicture(questionBg, bgQuestion);
  engine::SpritePtr sprite;
  co_await Load(bgOption, sprite);
  if (sprite) {
    SetSpriteList({answerBg, optionBg}, sprite);
    SetFadingListState({answerBg, optionBg}, 1);
  }
  // The row copies what the candidates show now; it loads nothing of its own.
  const engine::SpritePtr right = answer->Get<engine::SpriteRenderer>()->sprite;
  const engine::SpritePtr other = option->Get<engine::SpriteRenderer>()->sprite;
  for (int k = 0; k < kCells; ++k) {
    const auto i = static_cast<std::size_t>(k);
    SetSprite(quesSeq[i], activity.quesSeq[i] == activity.answer ? right : other);
    SetFadingState(quesSeq[i], 1);
  }
  std::vector<engine::GameObject*> takers{questionBg, answer, option};
  co_await OpenForAnswers(activity.instruction, std::move(takers));
}

void BodyPartsGap::Fill() {
  *filled_ = true;
  round.BeginWin();
  SetFadingState(questionBg, 0);
  SetColliderListState({questionBg, answer, option}, false);
  SetSprite(question, answer->Get<engine::SpriteRenderer>()->sprite);
  answer->SetActive(false);
  StartRoutine(ActivityWin());
}

engine::Routine BodyPartsGap::ActivityWin() {
  StopSpeech();
  PlayActivityWinAudio();
  co_await engine::Seconds(1);
  ActivityDoneAudio(currentActivity);
  co_await engine::Seconds(0.5);
  const engine::Vec3 gap = questionBg->transform().position();
  ShowConfetti({gap.x, gap.y, 1});
  co_await engine::Seconds(0.25);
  std::vector<engine::GameObject*> faded(quesSeq.begin(), quesSeq.end());
  faded.insert(faded.end(), {question, answer, answerBg, option, optionBg});
  SetFadingListState(faded, 0);
  co_await engine::Seconds(0.25);
  NextActivity();
}

std::vector<engine::GameObject*> BodyPartsGap::Scaled() const {
  std::vector<engine::GameObject*> all(quesSeq.begin(), quesSeq.end());
  all.insert(all.end(), {questionBg, question, answerBg, answer, optionBg, option});
  return all;
}

}  // namespace lumora
