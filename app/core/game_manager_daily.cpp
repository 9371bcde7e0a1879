// GameManager: drawing the day's plan from the caregiver's assignment.
#include <algorithm>
#include <cctype>

#include "app/core/game_manager.h"
#include "app/core/set_table.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"

namespace lumora {

// Turns the caregiver's stored choices, which are indices into option lists, into a day's plan of
// set ids and one lesson keyword. AssignDailyExercises first resolves the chosen levels to
// keywords, then draws random sets from them in turn; AssignDailyLessons copies a single keyword.
// Indices are range-checked before use, and one that is out of range adds nothing.
bool GameManager::IsNotWhiteSpace(char c) { return !std::isspace(static_cast<unsigned char>(c)); }

// Drops whitespace and lower-cases the rest, so "Level 1 A" and "level1a" compare equal.
std::string GameManager::NormaliseKeyword(const std::string& keyword) {
  // ASCII lower-casing: the same everywhere, whatever the device's language.
  std::string out;
  for (char c : keyword) {
    if (!IsNotWhiteSpace(c)) continue;
    out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return out;
}

namespace {
// The level key that a normalised keyword names, or "".
std::string_view LevelKeyOfKeyword(const std::string& normalised) {
  for (const LevelRange& level : kLevels) {
    // The table's key is normalised too, so its spelling may contain spaces or capitals; the
    // caller gets the key as the table writes it.
    if (GameManager::NormaliseKeyword(std::string(level.levelKey)) == normalised)
      return level.levelKey;
  }
  return {};
}
}  // namespace

// The order matters: the old plan is cleared first because GetRandomSetFromLevel avoids ids
// already in it, and the levels must be selected before sets are drawn from them.
void GameManager::AssignDailyExercises() {
  parentAssignedSetIds.clear();
  AddToLevelsSelected();
  AddToParentAssignSets();
}

void GameManager::AddToLevelsSelected() {
  levelsSelected.clear();
  if (assignedCategoryIndex < 0 ||
      assignedCategoryIndex >= static_cast<int>(categoryLevelsInfoList.size())) {
    return;
  }
  const auto& levels =
      categoryLevelsInfoList[static_cast<std::size_t>(assignedCategoryIndex)].levels;
  for (int i : assignedLevelsIndices) {
    // The sign is tested before the cast, since -1 as std::size_t would become a huge index.
    if (i >= 0 && i < static_cast<int>(levels.size())) {
      levelsSelected.push_back(levels[static_cast<std::size_t>(i)].keyword);
    }
  }
}

void GameManager::AddToParentAssignSets() {
  if (assignedTimeIndex < 0 || assignedTimeIndex >= static_cast<int>(assignTimeInfoList.size()) ||
      levelsSelected.empty()) {
    return;
  }
  // The chosen time is used as the number of draws. With 5 draws and two levels A and B, the
  // levels are taken as A, B, A, B, A. A keyword without a level, or a level without a playable
  // set, still uses up its turn, so the plan can be shorter than n.
  const int n = assignTimeInfoList[static_cast<std::size_t>(assignedTimeIndex)].time;
  std::size_t p = 0;
  for (int step = 0; step < n; ++step) {
    const std::string_view key = LevelKeyOfKeyword(NormaliseKeyword(levelsSelected[p]));
    if (!key.empty()) {
      const int id = GetRandomSetFromLevel(std::string(key));
      if (id != 0) parentAssignedSetIds.push_back(id);
    }
    // The early return on an empty levelsSelected keeps this modulo from dividing by zero.
    p = (p + 1) % levelsSelected.size();
  }
  if (!parentAssignedSetIds.empty()) SaveData();
}

bool GameManager::SetPlays(int setId) const {
  const std::optional<std::string_view> scene = SceneForSet(setId);
  return scene && const_cast<GameManager*>(this)->engine().scenes().Exists(*scene);
}

// Returns 0 when the level has no playable set, which the caller takes as nothing to add.
int GameManager::GetRandomSetFromLevel(const std::string& levelType) {
  int result = 0;
  engine::Random draw;  // a fresh generator for this call only
  for (const LevelSetsInfo& level : levelSetsInfoList) {
    if (level.levelType != levelType) continue;
    // Only sets that a scene plays are drawn, so a plan never stops on one.
    std::vector<int> playable;
    for (int id : level.setIndices) {
      if (SetPlays(id)) playable.push_back(id);
    }
    if (playable.empty()) continue;
    const int k = static_cast<int>(playable.size());
    // At most k draws are made, so the loop ends even when every playable set is already planned;
    // the last draw then stands and the plan repeats a set. With 3 playable sets of which 2 are
    // planned, all three draws miss in 8 of 27 cases.
    for (int attempt = 0; attempt < k; ++attempt) {
      result = playable[static_cast<std::size_t>(draw.Range(k))];
      if (std::find(parentAssignedSetIds.begin(), parentAssignedSetIds.end(), result) ==
          parentAssignedSetIds.end()) {
        break;
      }
    }
  }
  return result;
}

void GameManager::AssignDailyLessons() {
  parentAssignedLessonLevel.clear();
  if (assignedLessonsCategoryIndex < 0 ||
      assignedLessonsCategoryIndex >= static_cast<int>(lessonsCategoryLevelsInfoList.size())) {
    return;
  }
  const auto& levels =
      lessonsCategoryLevelsInfoList[static_cast<std::size_t>(assignedLessonsCategoryIndex)].levels;
  if (assignedLessonsLevelsIndex < 0 ||
      assignedLessonsLevelsIndex >= static_cast<int>(levels.size())) {
    return;
  }
  // Stored as written in the list; OpenDailyLessons strips whitespace before it looks the keyword
  // up.
  lessonsLevelSelected = levels[static_cast<std::size_t>(assignedLessonsLevelsIndex)].keyword;
  parentAssignedLessonLevel = lessonsLevelSelected;
  SaveData();
}

}  // namespace lumora
