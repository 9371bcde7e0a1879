#pragma once

#include "app/caregiver/assignment_picker.h"

namespace lumora {

// On its panel: the daily amount picker of the daily assignment.
class AssignDATimeManager : public AssignmentPicker {
 public:
  // Takes the caregiver's choice back (saved at once, so a restart keeps it).
  void Reassign();
};

}  // namespace lumora
