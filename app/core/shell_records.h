#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/fields.h"

namespace lumora {

// The records the main scene supplies to GameManager. Plain values, copied when read out of
// their lists.

// A set's button in its category menu; entry N of GameManager::setsAll describes set ID N.
struct StructSetsAll {
  engine::GameObject* setUi = nullptr;
  void Describe(engine::Fields& f) { f.Field("setUi", setUi); }
};

// A frame animation to preload: frames are keyed animName + 1 .. animName + frameCount.
struct AnimationList {
  std::string animName;
  int frameCount = 0;
  void Describe(engine::Fields& f) {
    f.Field("animName", animName).Field("frameCount", frameCount);
  }
};

// A level's set IDs in play order, named by its level key.
struct LevelSetsInfo {
  std::string levelType;
  std::vector<int> setIndices;
  void Describe(engine::Fields& f) {
    f.Field("levelType", levelType).Field("setIndices", setIndices);
  }
};

// A level tile of the assignment screens.
struct LevelsInfo {
  std::string level;
  std::string keyword;
  engine::SpritePtr levelIcon;
  engine::SpritePtr levelIconBg;
  engine::GameObject* levelUi = nullptr;
  void Describe(engine::Fields& f) {
    f.Field("level", level)
        .Field("keyword", keyword)
        .Field("levelIcon", levelIcon)
        .Field("levelIconBg", levelIconBg)
        .Field("levelUi", levelUi);
  }
};

// An exercise or lesson category with its levels, as the assignment screens show them.
struct CategoryLevelsInfo {
  std::string category;
  engine::SpritePtr categoryIcon;
  engine::SpritePtr categoryIconBg;
  std::vector<LevelsInfo> levels;
  void Describe(engine::Fields& f) {
    f.Field("category", category)
        .Field("categoryIcon", categoryIcon)
        .Field("categoryIconBg", categoryIconBg)
        .Field("levels", levels);
  }
};

// A daily amount the caregiver can choose: the number of sets drawn per day.
struct TimeInfo {
  std::string timeLabel;
  int time = 0;
  engine::SpritePtr timeIcon;
  engine::SpritePtr timeIconBg;
  void Describe(engine::Fields& f) {
    f.Field("timeLabel", timeLabel)
        .Field("time", time)
        .Field("timeIcon", timeIcon)
        .Field("timeIconBg", timeIconBg);
  }
};

}  // namespace lumora
