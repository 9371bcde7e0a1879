/*
 * Defines the six-picture scene of each noun family as a set of constants on a shared base
 * template, which receives the scene class itself as its argument.
 */
#pragma once

#include "app/activities/choice/six_option_identify.h"

namespace lumora {

// Identify nouns, level 2: six pictures, tap all the ones of a kind. One scene per noun family.

class IdentifyAnimals2 : public SixOptionIdentify<IdentifyAnimals2> {
 public:
  static constexpr const char* kSceneName = "IdentifyAnimals2";
  // Covers 1221 to 1240, between level 1, which ends at 1220, and level 3, which starts at 1241.
  // Moving or widening one range means checking both neighbours.
  static constexpr int kFirstSet = 1221;
  static constexpr int kSetCount = 20;
};

class IdentifyFruitsVegetables2 : public SixOptionIdentify<IdentifyFruitsVegetables2> {
 public:
  static constexpr const char* kSceneName = "IdentifyFruitsVegetables2";
  static constexpr int kFirstSet = 1281;
  static constexpr int kSetCount = 20;
};

class IdentifyVehicles2 : public SixOptionIdentify<IdentifyVehicles2> {
 public:
  static constexpr const char* kSceneName = "IdentifyVehicles2";
  // Fifteen sets, 1336 to 1350, where the animals and the fruits and vegetables have twenty.
  static constexpr int kFirstSet = 1336;
  static constexpr int kSetCount = 15;
};

class IdentifyFood2 : public SixOptionIdentify<IdentifyFood2> {
 public:
  static constexpr const char* kSceneName = "IdentifyFood2";
  static constexpr int kFirstSet = 1381;
  static constexpr int kSetCount = 15;
};

class IdentifyToys2 : public SixOptionIdentify<IdentifyToys2> {
 public:
  static constexpr const char* kSceneName = "IdentifyToys2";
  static constexpr int kFirstSet = 1426;
  static constexpr int kSetCount = 15;
};

}  // namespace lumora
