/*
 * Runs a game in which a row of two pictures has a gap, and the piece that belongs there is
 * dragged into it. RowRules decides which of the seven row places hold cells and which backgrounds
 * are drawn, so one class serves rows of different shapes. ShowActivity loads the two pieces first
 * and then copies their sprites into the row. The right drop swaps the piece for the final
 * picture, which ActivityWin sends through the long win.
 */
#include "app/activities/animals/animal_row_scenes.h"

#include "app/activities/animals/animal_drag_game_impl.h"
#include "engine/core/game_object.h"
#include "engine/world2d/sprite_renderer.h"

namespace lumora {

namespace {

// Gives null both for a missing object and for one without a renderer.
engine::SpritePtr SpriteOf(engine::GameObject* go) {
  auto* r = go ? go->Get<engine::SpriteRenderer>() : nullptr;
  return r ? r->sprite : nullptr;
}

}  // namespace

void AnimalRowActivity::Describe(engine::Fields& f) {
  for (int k = 0; k < kPlaces; ++k) {
    f.Field("quesSeq" + std::to_string(k + 1), quesSeq[static_cast<std::size_t>(k)]);
  }
  f.Field("answer", answer).Field("answerPos", answerPos).Field("option2", option2);
  f.Field("option2Pos", option2Pos).Field("final", final);
  f.Field("instruction", instruction).Field("completed", completed);
}

AnimalRowGap::AnimalRowGap(const char* sceneName, AnimalDragFlags flags, RowRules rules)
    : AnimalDragGame(sceneName, flags), rules_(std::move(rules)) {
  AnswerOnto("QuestionBg");
  SoundOverNothingOnly();
  // The final picture appears on `question`, which lies in the gap, so the dropped piece is hidden
  // to keep it from showing there too.
  drag.hooks.rightDrop = [this](engine::GameObject*, engine::GameObject&) {
    ShowFinal(question);
    answer->SetActive(false);
    Solved({questionBg, answer, option});
  };
}

void AnimalRowGap::DescribeObjects(engine::Fields& f) {
  // Only the places in use become fields: with cells {1, 2, 3, 4, 6, 7} there is no quesSeq5, and
  // quesSeq[4] stays null.
  for (int n : rules_.cells) {
    f.Field("quesSeq" + std::to_string(n), quesSeq[static_cast<std::size_t>(n - 1)]);
  }
  f.Field("question", question).Field("questionBg", questionBg);
  if (rules_.grass) f.Field("grass", grass);
  f.Field("answer", answer).Field("answerBg", answerBg);
  f.Field("option", option).Field("optionBg", optionBg).Field("optionPos", optionPos);
}

std::vector<engine::GameObject*> AnimalRowGap::Cells() const {
  std::vector<engine::GameObject*> cells;
  // Cell numbers must lie in 1 to 7, because the index is the number less one and is not checked.
  for (int n : rules_.cells) cells.push_back(quesSeq[static_cast<std::size_t>(n - 1)]);
  return cells;
}

engine::Routine AnimalRowGap::ShowActivity(int index) {
  const auto shown = BeginShow(index, List(question, answer, option));
  if (!shown) co_return;
  const AnimalRowActivity a = *shown;
  co_await PlaceAndLoad(answer, optionPos, a.answerPos, a.answer);
  co_await PlaceAndLoad(option, optionPos, a.option2Pos, a.option2);
  co_await LoadFinal(a.final);
  engine::SpritePtr sprite;
  co_await Load(rules_.gapBackground, sprite);
  if (sprite) SetSprite(questionBg, sprite);
  // The gap shows only its block until it is filled.
  SetSprite(question, nullptr);
  // The long win fades this object out, so its fade state is set back here, before the next final
  // picture is put on it.
  SetFadingState(question, 1);
  co_await Load(rules_.pieceBackground, sprite);
  if (sprite) SetSpriteList({answerBg, optionBg}, sprite);
  if (rules_.grass) {
    co_await Load("grass1", sprite);
    if (sprite) SetSprite(grass, sprite);
  }
  // The row copies what the pieces show now; it loads nothing of its own.
  const engine::SpritePtr right = SpriteOf(answer);
  const engine::SpritePtr other = SpriteOf(option);
  for (int n : rules_.cells) {
    const auto i = static_cast<std::size_t>(n - 1);
    // For the answer "cat", the keys cat, dog, cat give right, other, right. A key that matches
    // neither piece also gets the distractor's picture.
    SetSprite(quesSeq[i], a.quesSeq[i] == a.answer ? right : other);
    SetFadingState(quesSeq[i], 1);
  }
  co_await EndShow(List(questionBg, answer, option));
}

engine::Routine AnimalRowGap::ActivityWin() {
  frame.Praise(At(questionBg), Completed());
  std::vector<engine::GameObject*> faded = Cells();
  // Five cells make a list of 7 and six make 8; the backgrounds and the grass are not in it.
  faded.insert(faded.end(), {answer, option});
  co_await frame.LongWin(question, faded);
  NextActivity();
}

template class AnimalDragGame<AnimalRowActivity>;

}  // namespace lumora
