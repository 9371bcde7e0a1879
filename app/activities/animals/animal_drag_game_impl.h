#pragma once

// The animal drag frame's definitions, included by the files that instantiate it for their
// records.

#include <algorithm>

#include "app/activities/animals/animal_drag_game.h"
#include "app/core/animal_game_table.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace lumora {

template <class Record>
AnimalDragGame<Record>::AnimalDragGame(const char* sceneName, AnimalDragFlags flags)
    : DragActivity(sceneName), flags_(flags) {
  RegisterFlagReset(flags_.correct, [flags] {
    std::fill(flags.correct, flags.correct + flags.answers, false);
    *flags.objectClicked = false;
  });
  auto& s = drag.settings;
  // Nothing is picked, carried or let go from the solving drop until the next activity
  // waits for answers.
  s.inputGuard = [this] { return InputOpen() && round.waiting(); };
  s.nothingHeld = DragGesture::NothingHeld::kJudge;
  drag.hooks.pickedUp = [this](engine::GameObject& piece) {
    *flags_.objectClicked = true;
    PickedUp(piece);
  };
  drag.hooks.wrongDrop = [this](engine::GameObject*, engine::GameObject*) {
    *flags_.objectClicked = false;
  };
}

template <class Record>
void AnimalDragGame<Record>::Describe(engine::Fields& f) {
  ParentSet::Describe(f);
  f.Field("animalClass", row_);
  DescribeObjects(f);
  // The lists are named by the game's own number within its level.
  sets.Describe(f, range.count, "_activitiesSet", (range.first - 1) % kAnimalGamesPerLevel + 1);
}

template <class Record>
void AnimalDragGame<Record>::Bind(engine::Methods& m) {
  DragActivity::Bind(m);
  if (row_.speakTitle) m.Add("SpeakTitle", [this] { frame.SpeakTitle(); });
}

template <class Record>
std::string AnimalDragGame<Record>::InstructionOf(int index) const {
  return _activities[static_cast<std::size_t>(index)].instruction;
}

template <class Record>
std::optional<Record> AnimalDragGame<Record>::BeginShow(
    int index, const std::vector<engine::GameObject*>& activate) {
  std::vector<engine::Vec3> nothingShuffled;
  BeginDisplay(nothingShuffled);
  if (row_.clearsPressedAtShow) *flags_.objectClicked = false;
  if (!HasActivity(index)) return std::nullopt;
  for (engine::GameObject* go : activate) {
    if (go) go->SetActive(true);
  }
  const Record& record = _activities[static_cast<std::size_t>(index)];
  if (row_.writesInstruction && instructionText) instructionText->text = record.instruction;
  return record;
}

template <class Record>
engine::Routine AnimalDragGame<Record>::EndShow(std::vector<engine::GameObject*> colliders) {
  StopLoadingPlaying();
  InitFinished();
  if (HasCurrent()) SpeakNew(InstructionOf(currentActivity));
  SetColliderListState(colliders, true);
  round.OpenAnswers();
  co_await engine::Seconds(0.25);
  HideConfetti();
}

template <class Record>
engine::Routine AnimalDragGame<Record>::LoadOnto(engine::GameObject* go, const std::string& key,
                                                 std::optional<float> scale) {
  engine::SpritePtr sprite;
  co_await Load(key, sprite);
  if (!sprite || !go) co_return;
  SetSprite(go, sprite);
  SetFadingState(go, 1);
  if (scale) go->transform().SetLocalScale(go->transform().localScale() * *scale);
}

template <class Record>
engine::Routine AnimalDragGame<Record>::LoadKept(const std::string& key, engine::SpritePtr& kept) {
  engine::SpritePtr sprite;
  co_await Load(key, sprite);
  if (sprite) kept = sprite;
}

template <class Record>
void AnimalDragGame<Record>::PlaceAt(engine::GameObject* go, const std::vector<engine::Vec3>& list,
                                     int index) {
  if (!go || index < 0 || index >= static_cast<int>(list.size())) return;
  go->transform().SetPosition(list[static_cast<std::size_t>(index)]);
}

template <class Record>
void AnimalDragGame<Record>::Solved(const std::vector<engine::GameObject*>& collidersOff) {
  flags_.correct[0] = true;
  SetColliderListState(collidersOff, false);
  if (round.BeginWin()) StartRoutine(ActivityWin());
}

template <class Record>
std::string AnimalDragGame<Record>::Completed() const {
  return HasCurrent() ? _activities[static_cast<std::size_t>(currentActivity)].completed
                      : std::string();
}

template <class Record>
engine::Vec3 AnimalDragGame<Record>::At(const engine::GameObject* go) {
  return go ? go->transform().position() : engine::Vec3{0, 0, 0};
}

template <class Record>
bool AnimalDragGame<Record>::AllPlaced() const {
  // A one-answer activity starts its win from the right drop itself.
  if (flags_.answers < 2) return false;
  return std::all_of(flags_.correct, flags_.correct + flags_.answers, [](bool c) { return c; });
}

template <class Record>
void AnimalDragGame<Record>::ClearPlaced() {
  std::fill(flags_.correct, flags_.correct + flags_.answers, false);
}

}  // namespace lumora
