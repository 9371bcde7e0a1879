#pragma once

#include "app/caregiver/assignment_picker.h"

namespace lumora {

// On its panel: the lesson category picker of the daily lesson. One category; a new choice
// forgets the level.
class AssignLessonsCategoryManager : public AssignmentPicker {
 public:
  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;
  // The next button: saves the choice and goes on to the level picker.
  void Assign() { Next(); }
  void CategoryItemClicked(int index) { ItemClicked(index); }
  // Forgets the level choice (bound to nothing).
  void ClearLessonsLevels();

 protected:
  Plan Assignment() const override { return Plan::kLesson; }
  Choice Rule() const override { return Choice::kOneClearingLater; }
  std::vector<TileContent> Source() const override;
  int* ChosenIndex() override;
  void OpeningRule() override;
  void FirstChoiceMade() override;
  void ClearLaterChoices() override { ClearLessonsLevels(); }
  void ForgetChoices() override;
  const char* PreviousKey() const override { return "PreviousAssignedLessonsCategory"; }
  const char* MissingKey() const override { return "AssignLessonsCategory"; }
  void Proceed(const Services& gm) override;
  void Close(const Services& gm) override;
};

}  // namespace lumora
