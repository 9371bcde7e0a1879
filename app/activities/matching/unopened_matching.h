#pragma once

#include <string>
#include <vector>

#include "app/activities/common/parent_set.h"
#include "engine/core/random.h"

namespace lumora {

// Two matching games of which only the fields exist: no scene holds them and no set ID opens
// them (the colour-and-size level of the matching category has no sets to play).

// Four lines over background cards, with colours and letter clips.
class Matching4 : public ParentSet {
 public:
  struct Activity {
    std::string question1, answer1, question2, answer2, question3, answer3, question4, answer4;
    std::string instruction;
  };
  std::vector<engine::GameObject*> questionBgs;
  std::vector<engine::GameObject*> answerBgs;
  std::vector<engine::Color> optionColors;
  std::vector<std::string> letterClips;
  std::vector<Activity> _activities;
  static inline engine::Random random;
};

// Four lines with a picture behind each item, colours and letter clips; sized records.
class Matching6 : public ParentSet {
 public:
  struct Activity {
    std::string question1;
    float scaleQuestion1 = 1;
    std::string answer1;
    float scaleAnswer1 = 1;
    std::string option1;
    float scaleOption1 = 1;
    std::string instruction;
  };
  std::vector<engine::GameObject*> itemBgs;
  std::vector<engine::Color> optionColors;
  std::vector<std::string> letterClips;
  std::vector<Activity> _activities;
};

}  // namespace lumora
