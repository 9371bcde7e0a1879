/*
 * Plays two one-answer drag games: a picture dropped on a question, and two halves joined. Each
 * show places and loads the pictures one after another, then the final picture, and opens for
 * answers last. The right drop puts the final picture on the object that stays, hides the other
 * and calls Solved, which starts ActivityWin; that praises at the remaining object, waits for the
 * long win and moves on.
 */
#include "app/activities/animals/animal_drag_scenes.h"

#include "app/activities/animals/animal_drag_game_impl.h"
#include "engine/core/game_object.h"
#include "engine/world2d/sprite_renderer.h"

namespace lumora {

namespace {

constexpr engine::Vec3 kBaseScale{1.5f, 1.5f, 1.5f};

}  // namespace

void AnimalOntoTargetActivity::Describe(engine::Fields& f) {
  f.Field("question", question).Field("questionScale", questionScale);
  f.Field("answer", answer).Field("answerScale", answerScale).Field("answerPos", answerPos);
  f.Field("option2", option2).Field("option2Scale", option2Scale);
  f.Field("option2Pos", option2Pos).Field("final", final);
  f.Field("instruction", instruction).Field("completed", completed);
}

AnimalOntoTarget::AnimalOntoTarget(const char* sceneName, AnimalDragFlags flags,
                                   OntoTargetRules rules)
    : AnimalDragGame(sceneName, flags), rules_(rules) {
  AnswerOnto("Question");
  if (rules_.soundsOverNothing) SoundOverNothingOnly();
  drag.hooks.rightDrop = [this](engine::GameObject*, engine::GameObject&) {
    ShowFinal(question);
    answer->SetActive(false);
    // The distractor's collider goes off too, so it cannot be picked up during the win.
    Solved({question, answer, option});
  };
}

void AnimalOntoTarget::DescribeObjects(engine::Fields& f) {
  f.Field("question", question).Field("answer", answer).Field("option", option);
  f.Field("optionPos", optionPos);
}

void AnimalOntoTarget::PickedUp(engine::GameObject& piece) {
  if (!rules_.sortsOnPickUp) return;
  if (auto* sprite = piece.Get<engine::SpriteRenderer>()) sprite->sortingOrder = 1;
}

engine::Routine AnimalOntoTarget::ShowActivity(int index) {
  const auto shown = BeginShow(index, List(question, answer, option));
  if (!shown) co_return;
  const AnimalOntoTargetActivity a = *shown;
  // Gives nothing, not a factor of 1, to tell the loads that the class does not size its pictures.
  auto scale = [this](float factor) -> std::optional<float> {
    if (!rules_.scaled) return std::nullopt;
    return factor;
  };
  // Set again at every show because the factors multiply it: 0.8 gives 1.2 each time, where a
  // second show without the reset would give 0.96.
  if (rules_.scaled) {
    for (engine::GameObject* go : {question, answer, option}) {
      go->transform().SetLocalScale(kBaseScale);
    }
  }
  co_await LoadOnto(question, a.question, scale(a.questionScale));
  co_await PlaceAndLoad(answer, optionPos, a.answerPos, a.answer, scale(a.answerScale));
  co_await PlaceAndLoad(option, optionPos, a.option2Pos, a.option2, scale(a.option2Scale));
  co_await LoadFinal(a.final);
  co_await EndShow(List(question, answer, option));
}

engine::Routine AnimalOntoTarget::ActivityWin() {
  frame.Praise(At(question), Completed());
  co_await frame.LongWin(question, List(answer, option));
  NextActivity();
}

void AnimalHalvesActivity::Describe(engine::Fields& f) {
  f.Field("left", left).Field("leftPos", leftPos).Field("right", right);
  f.Field("rightPos", rightPos).Field("final", final);
  f.Field("instruction", instruction).Field("completed", completed);
}

AnimalHalves::AnimalHalves(const char* sceneName, AnimalDragFlags flags)
    : AnimalDragGame(sceneName, flags) {
  auto& s = drag.settings;
  s.rightDrops = {{"Left", "Right"}, {"Right", "Left"}};
  // Which half was carried does not matter here: the whole picture appears wherever the left half
  // stands at that moment.
  drag.hooks.rightDrop = [this](engine::GameObject*, engine::GameObject&) {
    ShowFinal(left);
    right->SetActive(false);
    Solved({left, right});
  };
}

void AnimalHalves::DescribeObjects(engine::Fields& f) {
  f.Field("left", left).Field("right", right).Field("optionPos", optionPos);
}

engine::Routine AnimalHalves::ShowActivity(int index) {
  const auto shown = BeginShow(index, List(left, right));
  if (!shown) co_return;
  const AnimalHalvesActivity a = *shown;
  co_await PlaceAndLoad(left, optionPos, a.leftPos, a.left);
  co_await PlaceAndLoad(right, optionPos, a.rightPos, a.right);
  co_await LoadFinal(a.final);
  co_await EndShow(List(left, right));
}

engine::Routine AnimalHalves::ActivityWin() {
  frame.Praise(At(left), Completed());
  co_await frame.LongWin(left, List(right));
  NextActivity();
}

template class AnimalDragGame<AnimalOntoTargetActivity>;
template class AnimalDragGame<AnimalHalvesActivity>;

}  // namespace lumora
