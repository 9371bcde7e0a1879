#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/activities/animals/animal_drag_game.h"
#include "app/activities/animals/animal_drag_scenes.h"

namespace lumora {

// A reference grid of four pictures and its copy with a question mark in place of one; the
// missing picture dragged onto the question mark ("Question") takes its place.
struct AnimalPatternActivity {
  std::array<std::string, 3> questionOption;
  std::array<int, 3> questionOptionPos{};
  std::string question;
  int questionPos = 0;
  std::string answer;
  int answerPos = 0;
  std::string option;
  int optionPos = 0;
  std::string instruction;
  std::string completed;
  void Describe(engine::Fields& f);
};

class AnimalPattern : public AnimalDragGame<AnimalPatternActivity> {
 public:
  engine::GameObject* referenceBg = nullptr;
  std::array<engine::GameObject*, 4> referenceOption{};
  engine::GameObject* questionBg = nullptr;
  std::array<engine::GameObject*, 3> questionOption{};
  engine::GameObject* question = nullptr;  // the question mark: the drop target
  engine::GameObject* answer = nullptr;
  engine::GameObject* option = nullptr;
  engine::GameObject* correctImage = nullptr;
  std::vector<engine::Vec3> questionPos;
  std::vector<engine::Vec3> optionPos;

 protected:
  AnimalPattern(const char* sceneName, AnimalDragFlags flags);
  void DescribeObjects(engine::Fields& f) override;
  engine::Routine ShowActivity(int index) override;
  engine::Routine ActivityWin() override;
};

// A four-picture pattern and its copy with one missing.
LUMORA_ANIMAL_DRAG_CLASS(AnimalsIntermediateSet47To50, AnimalPattern)

}  // namespace lumora
