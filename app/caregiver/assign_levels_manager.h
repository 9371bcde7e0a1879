#pragma once

#include "app/caregiver/assignment_picker.h"

namespace lumora {

// On its panel: the exercise level picker of the daily assignment.
class AssignLevelsManager : public AssignmentPicker {
 public:
  // Takes the caregiver's choice back (saved at once, so a restart keeps it).
  void Reassign();
};

}  // namespace lumora
