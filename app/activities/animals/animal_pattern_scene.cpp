/*
 * Runs a game in which a reference grid of four pictures stands beside a copy that lacks one, and
 * the missing picture is dragged onto the question mark. ShowActivity places and loads everything
 * from one record, the right-drop hook completes the copy, and ActivityWin praises, fades the
 * whole board and moves on. The question mark is hidden at the drop, but its position still serves
 * both the answer and the confetti.
 */
#include "app/activities/animals/animal_pattern_scene.h"

#include "app/activities/animals/animal_drag_game_impl.h"
#include "engine/core/game_object.h"

namespace lumora {

void AnimalPatternActivity::Describe(engine::Fields& f) {
  for (int k = 0; k < 3; ++k) {
    const std::string n = std::to_string(k + 1);
    const auto i = static_cast<std::size_t>(k);
    f.Field("questionOption" + n, questionOption[i]);
    f.Field("questionOption" + n + "Pos", questionOptionPos[i]);
  }
  f.Field("question", question).Field("questionPos", questionPos);
  f.Field("answer", answer).Field("answerPos", answerPos);
  f.Field("option", option).Field("optionPos", optionPos);
  f.Field("instruction", instruction).Field("completed", completed);
}

AnimalPattern::AnimalPattern(const char* sceneName, AnimalDragFlags flags)
    : AnimalDragGame(sceneName, flags) {
  AnswerOnto("Question");
  // Both arguments are ignored because this game has one right piece and one target, held in
  // fields.
  drag.hooks.rightDrop = [this](engine::GameObject*, engine::GameObject&) {
    question->SetActive(false);
    answer->transform().SetPosition(question->transform().position());
    if (correctImage) correctImage->SetActive(true);
    Solved({question, answer, option});
  };
}

void AnimalPattern::DescribeObjects(engine::Fields& f) {
  f.Field("referenceBg", referenceBg);
  for (std::size_t k = 0; k < referenceOption.size(); ++k) {
    f.Field("referenceOption" + std::to_string(k + 1), referenceOption[k]);
  }
  f.Field("questionBg", questionBg);
  for (std::size_t k = 0; k < questionOption.size(); ++k) {
    f.Field("questionOption" + std::to_string(k + 1), questionOption[k]);
  }
  f.Field("question", question).Field("answer", answer).Field("option", option);
  f.Field("correctImage", correctImage);
  // These are the scene's positions, while the record's fields of the same names are indices into
  // them; the record's answerPos also indexes optionPos.
  f.Field("questionPos", questionPos).Field("optionPos", optionPos);
}

engine::Routine AnimalPattern::ShowActivity(int index) {
  const auto shown = BeginShow(index, List(question, answer, option));
  if (!shown) co_return;
  const AnimalPatternActivity a = *shown;
  engine::SpritePtr sprite;
  // The lambda captures `sprite` by reference, so each call uses the latest load. With no sprite
  // the objects keep both their picture and their fade state.
  auto putOn = [this, &sprite](std::vector<engine::GameObject*> objects) {
    if (!sprite) return;
    SetSpriteList(objects, sprite);
    SetFadingListState(objects, 1);
  };
  co_await Load("bg_block_grid", sprite);
  putOn({referenceBg, questionBg});
  for (std::size_t k = 0; k < questionOption.size(); ++k) {
    PlaceAt(questionOption[k], questionPos, a.questionOptionPos[k]);
    co_await Load(a.questionOption[k], sprite);
    putOn({referenceOption[k], questionOption[k]});
  }
  PlaceAt(question, questionPos, a.questionPos);
  co_await Load(a.question, sprite);
  // The loop filled reference cells 0 to 2 along with the copy; the fourth picture goes to the
  // reference alone, since showing it in the copy would give the answer away.
  putOn({referenceOption[3]});
  co_await Load("question1", sprite);
  putOn({question});
  co_await PlaceAndLoad(answer, optionPos, a.answerPos, a.answer);
  co_await PlaceAndLoad(option, optionPos, a.optionPos, a.option);
  co_await Load("correct1", sprite);
  // Only the picture is set here; the right drop makes the object active.
  if (sprite) SetSprite(correctImage, sprite);
  co_await EndShow(List(question, answer, option));
}

engine::Routine AnimalPattern::ActivityWin() {
  frame.Praise(At(question), Completed());
  // The list comes to 12 objects: 4 reference cells, 2 backgrounds, 3 copied cells and the 3 drag
  // objects. correctImage is not among them and is switched off as the fade begins.
  std::vector<engine::GameObject*> faded(referenceOption.begin(), referenceOption.end());
  faded.insert(faded.end(), {referenceBg, questionBg});
  faded.insert(faded.end(), questionOption.begin(), questionOption.end());
  faded.insert(faded.end(), {question, answer, option});
  co_await frame.ShortWin(faded, [this] {
    if (correctImage) correctImage->SetActive(false);
  });
  NextActivity();
}

template class AnimalDragGame<AnimalPatternActivity>;

}  // namespace lumora
