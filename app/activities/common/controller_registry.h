#pragma once

#include <string>
#include <string_view>

namespace lumora {

class ParentSet;

// The activity and lesson controllers of the loaded scenes. A controller joins when its scene
// starts and leaves when it is destroyed, so nothing found here dangles.
class ControllerRegistry {
 public:
  static void Join(ParentSet* controller);
  static void Leave(ParentSet* controller);

  // The first active controller, or nullptr.
  static ParentSet* FirstActive();
  // The active controller whose class is exactly `className`, or nullptr.
  static ParentSet* Running(std::string_view className);
  // A controller's class name: the scene class name of an activity, else its scene's name.
  static std::string ClassNameOf(const ParentSet& controller);
  // A pointer that is set to nullptr when the controller it holds leaves.
  static void Track(ParentSet** holder);
  static void Untrack(ParentSet** holder);
  // Whether the controller is still registered.
  static bool Has(const ParentSet* controller);
};

}  // namespace lumora
