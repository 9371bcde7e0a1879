#pragma once

#include "app/caregiver/assignment_picker.h"

namespace lumora {

// On its panel: the exercise level picker of the daily assignment. Several levels of the
// chosen category, kept in the order they were tapped: the plan draws from them in turn.
class AssignLevelsManager : public AssignmentPicker {
 public:
  engine::SpritePtr iconBadge;  // the tick's picture

  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;
  // The next button: on to the amount picker.
  void Assign() { Next(); }
  void LevelItemClicked(int index) { ItemClicked(index); }

 protected:
  Plan Assignment() const override { return Plan::kExercises; }
  Choice Rule() const override { return Choice::kSeveralInOrder; }
  std::vector<TileContent> Source() const override;
  std::vector<int>* ChosenList() override;
  void ForgetChoices() override;
  void PrepareTile(engine::GameObject& tile, int index) override;
  const char* PreviousKey() const override { return "PreviousAssignedLevels"; }
  const char* MissingKey() const override { return "AssignLevels"; }
  void Proceed(const Services& gm) override;
  void Close(const Services& gm) override;
};

}  // namespace lumora
