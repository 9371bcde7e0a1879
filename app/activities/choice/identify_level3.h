#pragma once

#include "app/activities/choice/question_options_identify.h"

namespace lumora {

// Identify nouns, level 3: a question picture and four options, tap all that answer it. One
// scene per noun family; only the animals stop running speech when an activity is shown, the
// others when it is won.

class IdentifyAnimals3 : public QuestionOptionsIdentify<IdentifyAnimals3> {
 public:
  static constexpr const char* kSceneName = "IdentifyAnimals3";
  static constexpr int kFirstSet = 1241;
  static constexpr int kSetCount = 20;
  static constexpr bool kStopsSpeechOnShow = true;
};

class IdentifyFruitsVegetables3 : public QuestionOptionsIdentify<IdentifyFruitsVegetables3> {
 public:
  static constexpr const char* kSceneName = "IdentifyFruitsVegetables3";
  static constexpr int kFirstSet = 1301;
  static constexpr int kSetCount = 20;
  static constexpr bool kStopsSpeechOnShow = false;
};

class IdentifyVehicles3 : public QuestionOptionsIdentify<IdentifyVehicles3> {
 public:
  static constexpr const char* kSceneName = "IdentifyVehicles3";
  static constexpr int kFirstSet = 1351;
  static constexpr int kSetCount = 15;
  static constexpr bool kStopsSpeechOnShow = false;
};

class IdentifyFood3 : public QuestionOptionsIdentify<IdentifyFood3> {
 public:
  static constexpr const char* kSceneName = "IdentifyFood3";
  static constexpr int kFirstSet = 1396;
  static constexpr int kSetCount = 15;
  static constexpr bool kStopsSpeechOnShow = false;
};

class IdentifyToys3 : public QuestionOptionsIdentify<IdentifyToys3> {
 public:
  static constexpr const char* kSceneName = "IdentifyToys3";
  static constexpr int kFirstSet = 1441;
  static constexpr int kSetCount = 15;
  static constexpr bool kStopsSpeechOnShow = false;
};

}  // namespace lumora
