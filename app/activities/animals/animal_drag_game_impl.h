/*
 * Carries an animal drag game from a show to its win, for whatever record type the template is
 * given. BeginShow clears the way and hands back the record, the derived scene loads its pictures,
 * and EndShow opens the activity for answers. A one-answer scene then calls Solved from its right
 * drop, which starts the win itself; a several-answer scene marks slots with Placed, and AllPlaced
 * reports when they are full. The correct and pressed flags are reached through the pointers kept
 * in flags_.
 */
#pragma once

// The animal drag frame's definitions, included by the files that instantiate it for their
// records.

#include <algorithm>
#include <utility>

#include "app/activities/animals/animal_drag_game.h"
#include "app/activities/common/animal_game_table.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace lumora {

// Base members are written with this-> because the base depends on Record, and a bare name would
// not be looked up in it.
template <class Record>
AnimalDragGame<Record>::AnimalDragGame(const char* sceneName, AnimalDragFlags flags)
    : Records(sceneName), flags_(flags) {
  // The lists are named by the game's own number within its level.
  this->firstListNumber = (this->range.first - 1) % kAnimalGamesPerLevel + 1;
  // The reset copies the struct of pointers and does not use this, so it does not depend on the
  // scene object.
  this->RegisterFlagReset(flags_.correct, [flags] {
    std::fill(flags.correct, flags.correct + flags.answers, false);
    *flags.objectClicked = false;
  });
  auto& s = this->drag.settings;
  // Nothing is picked, carried or let go from the solving drop until the next activity
  // waits for answers.
  s.inputGuard = [this] { return this->InputOpen() && this->round.waiting(); };
  s.nothingHeld = DragGesture::NothingHeld::kJudge;
  this->drag.hooks.pickedUp = [this](engine::GameObject& piece) {
    *flags_.objectClicked = true;
    PickedUp(piece);
  };
  this->drag.hooks.wrongDrop = [this](engine::GameObject*, engine::GameObject*) {
    *flags_.objectClicked = false;
  };
}

template <class Record>
void AnimalDragGame<Record>::Describe(engine::Fields& f) {
  ParentSet::Describe(f);
  f.Field("animalClass", row_);
  DescribeObjects(f);
  this->DescribeSets(f);
}

template <class Record>
void AnimalDragGame<Record>::Bind(engine::Methods& m) {
  DragActivity::Bind(m);
  // The choice is made once, while binding, so row_ must already hold the class's data by then.
  if (row_.speakTitle) m.Add("SpeakTitle", [this] { frame.SpeakTitle(); });
}

template <class Record>
std::optional<Record> AnimalDragGame<Record>::BeginShow(
    int index, const std::vector<engine::GameObject*>& activate) {
  std::vector<engine::Vec3> nothingShuffled;
  this->BeginDisplay(nothingShuffled);
  if (row_.clearsPressedAtShow) *flags_.objectClicked = false;
  if (!this->HasActivity(index)) return std::nullopt;
  for (engine::GameObject* go : activate) {
    if (go) go->SetActive(true);
  }
  const Record& record = At(index);
  if (row_.writesInstruction && this->instructionText) {
    this->instructionText->text = record.instruction;
  }
  // Returned as a copy, so the caller's routine can keep using it across its waits.
  return record;
}

template <class Record>
engine::Routine AnimalDragGame<Record>::EndShow(std::vector<engine::GameObject*> colliders) {
  // Stays empty when there is no current activity, which differs from an instruction that is an
  // empty string.
  std::optional<std::string> instruction;
  if (this->HasCurrent()) instruction = this->InstructionOf(this->currentActivity);
  return this->OpenForAnswers(std::move(instruction), std::move(colliders));
}

template <class Record>
engine::Routine AnimalDragGame<Record>::LoadFinal(const std::string& key) {
  engine::SpritePtr sprite;
  co_await this->Load(key, sprite);
  if (sprite) final = sprite;
}

template <class Record>
void AnimalDragGame<Record>::ShowFinal(engine::GameObject* go) {
  if (final) this->SetSprite(go, final);
}

template <class Record>
void AnimalDragGame<Record>::AnswerOnto(const char* target) {
  auto& s = this->drag.settings;
  s.excluded = {target};
  s.rightDrops = {{"Answer", target}};
}

template <class Record>
void AnimalDragGame<Record>::SoundOverNothingOnly() {
  auto& s = this->drag.settings;
  s.wrongTarget = DragGesture::Feedback::kNone;
  s.otherObject = DragGesture::Feedback::kNone;
  s.nothing = DragGesture::Feedback::kSound;
}

template <class Record>
void AnimalDragGame<Record>::Solved(const std::vector<engine::GameObject*>& collidersOff) {
  flags_.correct[0] = true;
  this->SetColliderListState(collidersOff, false);
  // BeginWin decides whether a win may start, so the routine is not started when it refuses.
  if (this->round.BeginWin()) this->StartRoutine(this->ActivityWin());
}

template <class Record>
std::string AnimalDragGame<Record>::Completed() const {
  return this->HasCurrent() ? At(this->currentActivity).completed : std::string();
}

template <class Record>
engine::Vec3 AnimalDragGame<Record>::At(const engine::GameObject* go) {
  return go ? go->transform().position() : engine::Vec3{0, 0, 0};
}

template <class Record>
bool AnimalDragGame<Record>::AllPlaced() const {
  // A one-answer activity starts its win from the right drop itself.
  if (flags_.answers < 2) return false;
  // With three answers, slots 0 and 2 filled still give false; slot 1 completes it.
  return std::all_of(flags_.correct, flags_.correct + flags_.answers, [](bool c) { return c; });
}

template <class Record>
void AnimalDragGame<Record>::ClearPlaced() {
  std::fill(flags_.correct, flags_.correct + flags_.answers, false);
}

}  // namespace lumora
