#pragma once

#include "engine/core/component.h"

namespace lumora {

// The library screen: the exercise and lesson category tiles and the daily tiles.
class LibraryManager : public engine::Component {
 public:
  engine::GameObject* buttonBack = nullptr;
  engine::GameObject* buttonLessonsExercises = nullptr;

  void Describe(engine::Fields& f) override {
    f.Field("buttonBack", buttonBack).Field("buttonLessonsExercises", buttonLessonsExercises);
  }

  // Slides the back button and the tab switch in over 0.25 s.
  void MoveInUI();
  void MoveOutUI();
};

}  // namespace lumora
