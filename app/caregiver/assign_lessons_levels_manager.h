#pragma once

#include "app/caregiver/assignment_picker.h"

namespace lumora {

// On its panel: the lesson level picker of the daily lesson. One level; Done assigns it.
class AssignLessonsLevelsManager : public AssignmentPicker {
 public:
  engine::SpritePtr iconBadge;  // the tick's picture

  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;
  // The done button: assigns the level's lesson and says so.
  void Done() { Next(); }
  // A second next action (bound to nothing): it only answers a missing or locked choice.
  void Assign();
  void LevelItemClicked(int index) { ItemClicked(index); }

 protected:
  Plan Assignment() const override { return Plan::kLesson; }
  Choice Rule() const override { return Choice::kOne; }
  std::vector<TileContent> Source() const override;
  int* ChosenIndex() override;
  void ForgetChoices() override;
  void PrepareTile(engine::GameObject& tile, int index) override;
  const char* PreviousKey() const override { return "PreviousAssignedLessonsLevel"; }
  const char* MissingKey() const override { return "AssignLessonsLevel"; }
  void Proceed(const Services& gm) override;
  void Close(const Services& gm) override;
};

}  // namespace lumora
