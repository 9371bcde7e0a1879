#pragma once

#include "app/activities/choice/yes_no_set.h"

namespace lumora {

// Yes/no, levels 1 to 4: a picture and a question about it, from "Is this a cat?" to "Is it
// bigger than a dog?". One scene per level.

class YesNo1 : public YesNoSet<YesNo1> {
 public:
  static constexpr const char* kSceneName = "YesNo1";
  static constexpr int kFirstSet = 2701;
  static constexpr int kSetCount = 25;
};

class YesNo2 : public YesNoSet<YesNo2> {
 public:
  static constexpr const char* kSceneName = "YesNo2";
  static constexpr int kFirstSet = 2726;
  static constexpr int kSetCount = 25;
};

class YesNo3 : public YesNoSet<YesNo3> {
 public:
  static constexpr const char* kSceneName = "YesNo3";
  static constexpr int kFirstSet = 2751;
  static constexpr int kSetCount = 22;
};

class YesNo4 : public YesNoSet<YesNo4> {
 public:
  static constexpr const char* kSceneName = "YesNo4";
  static constexpr int kFirstSet = 2773;
  static constexpr int kSetCount = 22;
};

}  // namespace lumora
