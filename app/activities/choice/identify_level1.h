/*
 * Defines one scene class per noun family, each holding only constants and passing itself to the
 * shared base template, so every scene has its own instantiation of that base.
 */
#pragma once

#include "app/activities/choice/single_answer_identify.h"

namespace lumora {

// Identify nouns, level 1: three pictures, tap the one named. One scene per noun family.

class IdentifyAnimals1 : public SingleAnswerIdentify<IdentifyAnimals1> {
 public:
  static constexpr const char* kSceneName = "IdentifyAnimals1";
  // With the count below this covers 1201 to 1220; level 2 of the animals starts at 1221. The
  // ranges of the three levels join without gaps, so a larger count would run into the next one.
  static constexpr int kFirstSet = 1201;
  static constexpr int kSetCount = 20;
  // Only the animals declare this constant here.
  static constexpr bool kLogsMissingMirror = true;
};

class IdentifyFruitsVegetables1 : public SingleAnswerIdentify<IdentifyFruitsVegetables1> {
 public:
  static constexpr const char* kSceneName = "IdentifyFruitsVegetables1";
  static constexpr int kFirstSet = 1261;
  static constexpr int kSetCount = 20;
};

class IdentifyVehicles1 : public SingleAnswerIdentify<IdentifyVehicles1> {
 public:
  static constexpr const char* kSceneName = "IdentifyVehicles1";
  static constexpr int kFirstSet = 1321;
  static constexpr int kSetCount = 15;
};

class IdentifyFood1 : public SingleAnswerIdentify<IdentifyFood1> {
 public:
  static constexpr const char* kSceneName = "IdentifyFood1";
  static constexpr int kFirstSet = 1366;
  static constexpr int kSetCount = 15;
};

class IdentifyToys1 : public SingleAnswerIdentify<IdentifyToys1> {
 public:
  static constexpr const char* kSceneName = "IdentifyToys1";
  static constexpr int kFirstSet = 1411;
  static constexpr int kSetCount = 15;
};

}  // namespace lumora
