#pragma once

#include "engine/core/component.h"

namespace lumora {

class GameManager;

// What the five assignment pickers share: their back button, their next or done button and
// their header slide in together, and a picker can take back the caregiver's choice.
class AssignmentPicker : public engine::Component {
 public:
  engine::GameObject* buttonBack = nullptr;
  engine::GameObject* buttonNext = nullptr;  // next, or done on the last picker
  engine::GameObject* header = nullptr;

  void Describe(engine::Fields& f) override {
    f.Field("buttonBack", buttonBack).Field("buttonNext", buttonNext).Field("header", header);
  }

  // Slides the back button, the next or done button and the header in over 0.25 s.
  void MoveInUI();

 protected:
  void Awake() override;
  GameManager* _gameManager = nullptr;
};

}  // namespace lumora
