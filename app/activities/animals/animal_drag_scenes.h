#pragma once

#include <string>
#include <vector>

#include "app/activities/animals/animal_drag_game.h"

namespace lumora {

// One picture dragged onto the question: the question, the answer and a distractor, the
// answer and the distractor at their places; with per-picture size factors in the classes
// that size their pictures.
struct AnimalOntoTargetActivity {
  std::string question;
  float questionScale = 1;
  std::string answer;
  float answerScale = 1;
  int answerPos = 0;
  std::string option2;
  float option2Scale = 1;
  int option2Pos = 0;
  std::string final;
  std::string instruction;
  std::string completed;
  void Describe(engine::Fields& f);
};

// How the drag-onto-target classes differ.
struct OntoTargetRules {
  bool scaled = false;             // base 1.5 at every show, times the record's factors
  bool sortsOnPickUp = false;      // a piece picked up is drawn at sorting order 1 from then on
  bool soundsOverNothing = false;  // the wrong-answer clip over nothing, silence over objects
};

// Drag the answer onto the question ("Question"); the question then shows the final picture
// and the answer is hidden where it was let go. Anything but the question may be picked up;
// the distractor's drop is never right.
class AnimalOntoTarget : public AnimalDragGame<AnimalOntoTargetActivity> {
 public:
  engine::GameObject* question = nullptr;
  engine::GameObject* answer = nullptr;
  engine::GameObject* option = nullptr;
  std::vector<engine::Vec3> optionPos;

 protected:
  AnimalOntoTarget(const char* sceneName, AnimalDragFlags flags, OntoTargetRules rules);
  void DescribeObjects(engine::Fields& f) override;
  engine::Routine ShowActivity(int index) override;
  engine::Routine ActivityWin() override;
  void PickedUp(engine::GameObject& piece) override;

 private:
  OntoTargetRules rules_;
};

// The two halves of a picture, "Left" and "Right", lying apart: either dragged onto the other
// joins them, the left half showing the whole picture and the right one hidden.
struct AnimalHalvesActivity {
  std::string left;
  int leftPos = 0;
  std::string right;
  int rightPos = 0;
  std::string final;
  std::string instruction;
  std::string completed;
  void Describe(engine::Fields& f);
};

class AnimalHalves : public AnimalDragGame<AnimalHalvesActivity> {
 public:
  engine::GameObject* left = nullptr;
  engine::GameObject* right = nullptr;
  std::vector<engine::Vec3> optionPos;

 protected:
  AnimalHalves(const char* sceneName, AnimalDragFlags flags);
  void DescribeObjects(engine::Fields& f) override;
  engine::Routine ShowActivity(int index) override;
  engine::Routine ActivityWin() override;
};

// An animal class on one of the mechanics: its scene name and its class-wide flags.
#define LUMORA_ANIMAL_DRAG_CLASS(Name, Base, ...)                              \
  class Name : public Base {                                                   \
   public:                                                                     \
    static constexpr const char* kSceneName = #Name;                           \
    static inline bool correct = false;                                        \
    static inline bool objectClicked = false;                                  \
    Name() : Base(kSceneName, {&correct, 1, &objectClicked}, ##__VA_ARGS__) {} \
  };

// An animal onto its shadow, both sized like the animal.
LUMORA_ANIMAL_DRAG_CLASS(AnimalsBasicSet16To20, AnimalOntoTarget, OntoTargetRules{true})
// The food onto the animal that eats it.
LUMORA_ANIMAL_DRAG_CLASS(AnimalsBasicSet21To24, AnimalOntoTarget, OntoTargetRules{})
// An animal onto its home, sized; only a drop on nothing sounds.
LUMORA_ANIMAL_DRAG_CLASS(AnimalsBasicSet25To27, AnimalOntoTarget,
                         OntoTargetRules{true, false, true})
// A little one onto its big one.
LUMORA_ANIMAL_DRAG_CLASS(AnimalsBasicSet35To38, AnimalOntoTarget, OntoTargetRules{})
// What an animal gives onto the animal; a picked piece stays on top.
LUMORA_ANIMAL_DRAG_CLASS(AnimalsBasicSet51To54, AnimalOntoTarget,
                         OntoTargetRules{false, true, false})
// An animal onto its home among animals that look alike.
LUMORA_ANIMAL_DRAG_CLASS(AnimalsIntermediateSet5To8, AnimalOntoTarget, OntoTargetRules{})
// The two halves of an animal.
LUMORA_ANIMAL_DRAG_CLASS(AnimalsBasicSet28To34, AnimalHalves)

}  // namespace lumora
