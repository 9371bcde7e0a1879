#pragma once

#include <string>
#include <vector>

#include "engine/core/routine.h"

namespace lumora {

class GameManager;

// Play modes and set launch: which set is open and how it is played, the launch of a set by
// its ID and the return from it by mode (daily first, then level, then single).
// GameManager owns it and forwards the names it gives.
class PlaySession {
 public:
  explicit PlaySession(GameManager& gm) : gm_(gm) {}

  // --- Play modes: independent flags, tested daily, level, single when a set ends.
  bool singleSetMode = false;
  bool libraryMode = false;
  bool _dailyExercisesMode = false;
  bool _dailyLessonsMode = false;

  // --- Set being played and level play.
  int setNumber = 0;            // set ID last opened; written only by OpenSet
  std::string gamesLevel;       // read by the animal-games level map
  std::string currentCategory;  // category key of the menu the set came from, or ""
  // The level being played in level mode: the level's own list in levelSetsInfoList (not a
  // copy), or nullptr.
  std::vector<int>* currentLibrarySets = nullptr;
  int librarySetIndex = 0;

  // --- Set launch. Returns whether a scene is being loaded for the set.
  bool OpenSet(int setId);
  void DeactivateCam();
  // Whether an activity or lesson scene is loading or open and not yet asked to unload.
  bool SetSceneBusy() const;

  // --- Play modes and the return from a set.
  void OpenSetSingleMode(int setId, const std::string& typeCategory);
  void OpenSetLibraryMode(const std::string& typeLevel, const std::string& typeCategory);
  void OpenSetLibrary(const std::string& typeLevel);
  void OpenDailyExercises();
  void OpenSetDailyActivitiesMode();
  void CloseActivitySet(const std::string& sceneName);
  void FinishActivitySet(const std::string& sceneName);
  void BackFromSetSingleMode();
  void FinishSetSingleMode();
  void BackFromLibraryMode();
  void FinishLibraryMode();
  void FinishDailyActivitiesMode();
  void BackFromDailyActivitiesMode();
  void CloseDailyActivities();
  engine::Routine MovingToDailyActivities();

  // --- Animal games, opened from the level map. They play in no mode, so they show no finish
  // panel, are not recorded as done (their numbers are alphabet set IDs too) and return to the
  // level map.
  bool animalGameOpen = false;  // an animal game is loading or open
  // Opens animal game 1-108 (its number becomes setNumber); a number or scene that does not
  // load opens nothing and leaves the map as it was.
  void OpenAnimalGame(int number);
  // The return from an animal game: the level map again.
  void BackFromAnimalGame();

  // --- Inner steps and state.
  // The return steps shared by leaving and finishing a set: camera, canvas, event system.
  void ShowShell();
  // A level's list by key: the last matching entry, or nullptr.
  std::vector<int>* LevelSets(const std::string& typeLevel);

  // The scene of the set being opened or played, until it is asked to unload.
  std::string openSetScene_;

 private:
  GameManager& gm_;
};

}  // namespace lumora
