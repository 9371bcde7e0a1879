#pragma once

#include "app/caregiver/assignment_picker.h"

namespace lumora {

// On its panel: the exercise category picker of the daily assignment, the first of three
// screens. One category; a new choice forgets the levels and the amount.
class AssignCategoryManager : public AssignmentPicker {
 public:
  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;
  // The next button: on to the level picker.
  void Assign() { Next(); }
  void CategoryItemClicked(int index) { ItemClicked(index); }

 protected:
  Plan Assignment() const override { return Plan::kExercises; }
  Choice Rule() const override { return Choice::kOneClearingLater; }
  std::vector<TileContent> Source() const override;
  int* ChosenIndex() override;
  void OpeningRule() override;
  void FirstChoiceMade() override;
  void ClearLaterChoices() override;
  void ForgetChoices() override;
  const char* PreviousKey() const override { return "PreviousAssignedCategory"; }
  const char* MissingKey() const override { return "AssignCategory"; }
  void Proceed(const Services& gm) override;
  void Close(const Services& gm) override;
};

}  // namespace lumora
