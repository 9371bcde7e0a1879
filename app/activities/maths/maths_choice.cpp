#include "app/activities/maths/maths_choice.h"

#include <utility>

#include "app/activities/choice/option_names.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "engine/world2d/sprite_renderer.h"

namespace lumora {

namespace {

engine::SpritePtr SpriteOf(const engine::GameObject* go) {
  const auto* r = go ? go->Get<engine::SpriteRenderer>() : nullptr;
  return r ? r->sprite : nullptr;
}

}  // namespace

MathsChoice::MathsChoice(std::string sceneName) : RecordActivity(std::move(sceneName)) {
  range.outOfRange = MathsFrame::kOutOfRange;
  // A wrong tap during a win still sounds, shakes and is sent.
  round.wrongDuringWin = true;
}

void MathsChoice::Describe(engine::Fields& f) {
  ParentSet::Describe(f);
  f.Field("question1", question1)
      .Field("question2", question2)
      .Field("answerBg", answerBg)
      .Field("answer", answer)
      .Field("option1Bg", option1Bg)
      .Field("option1", option1)
      .Field("option2Bg", option2Bg)
      .Field("option2", option2)
      .Field("option3Bg", option3Bg)
      .Field("option3", option3)
      .Field("optionPos", optionPos)
      .Field("backgroundsMove", backgroundsMove)
      .Field("fillsBlank", fillsBlank)
      .Field("rows", rows);
  frame.Describe(f);
  DescribeSets(f);
}

void MathsChoice::Start() {
  for (const MathsRow& row : rows) {
    if (!row.field.empty() && !Activity::KeyField(row.field)) {
      engine::Log::Error(sceneName() + ": a show row names no picture field '" + row.field + "'");
    }
    if (!row.skipIf.empty() && !Activity::FlagField(row.skipIf)) {
      engine::Log::Error(sceneName() + ": a show row names no blank flag '" + row.skipIf + "'");
    }
  }
  StartScene(frame.layout, {&optionPos});
}

void MathsChoice::Update() {
  if (!_gameManager) return;
  if (!correct) {
    if (engine::GameObject* hit = TappedObject()) {
      const int index = OptionIndex(hit->name(), 3);
      if (index >= 0 && HasCurrent()) {
        const Activity& activity = At(currentActivity);
        Answer(ActivityRound::Origin::kLocal, index, activity.Answer(index));
      }
    }
  }
  // A right answer wins once no instruction panel stands over the board.
  if (correct && !InstructionPanelOpen()) {
    correct = false;
    StartRoutine(ActivityWin());
  }
  FinishFrame();
}

engine::GameObject* MathsChoice::BlankOf(const Activity& activity) const {
  if (activity.isQuestion1) return question1;
  if (activity.isQuestion2) return question2;
  return nullptr;
}

engine::Routine MathsChoice::ShowActivity(int index) {
  StartRoutine(TransitionFade());
  round.BeginShow();
  correct = false;
  ParentSet::Shuffle(optionPos);
  if (!HasActivity(index) || optionPos.size() < 3) co_return;
  const Activity activity = At(index);
  if (instructionText) instructionText->text = activity.instruction;
  for (const MathsRow& row : rows) co_await ShowRow(row, activity);
  // Locals, not temporaries, in the awaited call (GCC 12 frees a conditional's temporary twice).
  std::optional<std::string> instruction;
  if (HasCurrent()) instruction = InstructionOf(currentActivity);
  co_await OpenForAnswers(std::move(instruction), Options());
}

engine::Routine MathsChoice::ShowRow(const MathsRow& row, const Activity& activity) {
  if (const auto flag = Activity::FlagField(row.skipIf); flag && activity.*flag) co_return;
  if (row.option >= 1 && row.option <= 3) {
    const engine::Vec3 at = optionPos[static_cast<std::size_t>(row.option - 1)];
    if (engine::GameObject* go = Option(row.option - 1)) go->transform().SetPosition(at);
    engine::GameObject* bg = Background(row.option - 1);
    if (backgroundsMove && bg) bg->transform().SetPosition(at);
  }
  std::string key = row.key;
  if (const auto field = Activity::KeyField(row.field)) key = activity.*field;
  std::vector<engine::GameObject*> targets = row.targets;
  if (row.toBlank) {
    targets.clear();
    if (engine::GameObject* blank = BlankOf(activity)) targets.push_back(blank);
  }
  engine::SpritePtr sprite;
  co_await Load(key, sprite);
  if (!sprite) co_return;  // the targets stay as they were
  SetSpriteList(targets, sprite);
  if (row.tint.a > 0) {
    for (engine::GameObject* go : targets) {
      if (auto* r = go ? go->Get<engine::SpriteRenderer>() : nullptr) r->color = row.tint;
    }
  }
  SetFadingListState(targets, 1);
}

void MathsChoice::Answer(ActivityRound::Origin origin, int index, bool right) {
  round.Answer(origin, right, Option(index), OptionAction(index, right), [&] {
    if (right) {
      Right(index);
    } else {
      PlayWrongAudio();
      ShakeThis(Option(index));
    }
  });
}

void MathsChoice::Right(int index) {
  engine::Log::Debug(sceneName() + ": option " + std::to_string(index + 1) + " is right");
  round.BeginWin();
  correct = true;
  SetColliderState(Option(index), false);
  SetFadingState(Option(index), 1);
  FillWith(index);
}

void MathsChoice::FillWith(int index) {
  if (!fillsBlank) {
    SetSprite(answer, SpriteOf(Option(index)));
    SetSprite(answerBg, SpriteOf(Background(index)));
  } else if (HasCurrent()) {
    const Activity& activity = At(currentActivity);
    SetSprite(BlankOf(activity), SpriteOf(Option(index)));
  }
}

engine::Routine MathsChoice::ActivityWin() {
  co_await frame.Celebrate(*this, currentActivity);
  NextActivity();
}

engine::GameObject* MathsChoice::Option(int index) const {
  return index == 0 ? option1 : index == 1 ? option2 : option3;
}

engine::GameObject* MathsChoice::Background(int index) const {
  return index == 0 ? option1Bg : index == 1 ? option2Bg : option3Bg;
}

bool MathsChoice::InstructionPanelOpen() const {
  return instructionPanel && instructionPanel->activeSelf();
}

}  // namespace lumora
