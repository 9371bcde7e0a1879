#pragma once

#include "app/caregiver/assignment_picker.h"

namespace lumora {

// On its panel: the amount picker of the daily assignment (sets a day). Its Done draws the
// plan.
class AssignDATimeManager : public AssignmentPicker {
 public:
  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;
  // The done button: draws the plan and says so.
  void Done() { Next(); }
  void TimeItemClicked(int index) { ItemClicked(index); }

 protected:
  Plan Assignment() const override { return Plan::kExercises; }
  Choice Rule() const override { return Choice::kOne; }
  std::vector<TileContent> Source() const override;
  int* ChosenIndex() override;
  void OpeningRule() override;
  void ForgetChoices() override;
  void PrepareTile(engine::GameObject& tile, int index) override;
  const char* PreviousKey() const override { return "PreviousAssignedTime"; }
  const char* MissingKey() const override { return "AssignTime"; }
  void Proceed(const Services& gm) override;
  void Close(const Services& gm) override;
};

}  // namespace lumora
