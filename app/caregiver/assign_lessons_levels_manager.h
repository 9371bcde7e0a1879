#pragma once

#include "app/caregiver/assignment_picker.h"

namespace lumora {

// On its panel: the lesson level picker of the daily assignment.
class AssignLessonsLevelsManager : public AssignmentPicker {
 public:
  // Takes the caregiver's choice back (saved at once, so a restart keeps it).
  void Reassign();
};

}  // namespace lumora
