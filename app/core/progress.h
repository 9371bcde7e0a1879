#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/activities/common/levels.h"
#include "app/core/shell_records.h"
#include "engine/assets/sprite.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"

namespace lumora {

class GameManager;
struct MyFlashcardsOptions;

// Progress and saving: the done list and the level counters, the daily plan and how it is
// drawn, the scene's set and level lists, and the stored file.
// GameManager owns it and forwards the names it gives.
class Progress {
 public:
  // Out of line: the flashcard record is complete only where the stored file is handled.
  explicit Progress(GameManager& gm);
  ~Progress();

  // --- Progress: the done list and a done and total counter per level.
  std::vector<int> doneSetIds;
  // The counters of every level; each pair is also reachable by its own name below.
  LevelCounters levelCounters;
  int totalAlphabetsSets = 0;
  int totalSpellingsSets = 0;
  int totalIdentifyNounsSets = 0;
  int totalPreMathsSets = 0;
  int totalMathsSets = 0;
  int totalMemorySets = 0;
  int totalMatchingSets = 0;
  int totalBodyPartsSets = 0;
  int totalTimeSets = 0;
  int totalYesNoSets = 0;
  int totalSequenceSets = 0;

  // --- Daily plan.
  std::vector<int> parentAssignedSetIds;
  std::string parentAssignedLessonLevel;
  int assignedCategoryIndex = -1;
  int assignedLessonsCategoryIndex = -1;
  bool categorySelected = false;
  bool categoryLessonsSelected = false;
  std::vector<int> assignedLevelsIndices;
  int assignedLessonsLevelsIndex = -1;
  int assignedTimeIndex = -1;
  std::string _dailyExercisesDoneDate;  // day stamp of the day a plan set was last opened
  std::string _dailyLessonsDoneDate;
  int dailyActivitiesDoneIndex = 0;  // position of the next plan set
  std::vector<std::string> levelsSelected;
  std::string lessonsLevelSelected;
  bool addDailyActivitiesPopupOpen = false;

  // --- Flashcards: the caregiver's selection, stored; never absent.
  std::vector<MyFlashcardsOptions> myFlashcardsSelected;

  // --- Scene-supplied lists and sprites (never written by code).
  std::vector<StructSetsAll> setsAll;
  std::vector<LevelSetsInfo> levelSetsInfoList;
  std::vector<CategoryLevelsInfo> categoryLevelsInfoList;
  std::vector<CategoryLevelsInfo> lessonsCategoryLevelsInfoList;
  std::vector<TimeInfo> assignTimeInfoList;
  engine::SpritePtr bgSetOpen;

  // Shared by every list shuffle GameManager performs; seeded from the clock.
  static engine::Random rng;

  // --- Start-up.
  void InitSetsUi();

  // --- Daily plan drawing.
  void AssignDailyExercises();
  void AddToLevelsSelected();
  void AddToParentAssignSets();
  int GetRandomSetFromLevel(const std::string& levelType);
  // Whether a set can be played: a scene plays its ID and that scene is there to load.
  // Plans are drawn from such sets only.
  bool SetPlays(int setId) const;
  void AssignDailyLessons();
  // Shuffles a list in place with the class-wide generator (Fisher-Yates from the end).
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    std::size_t n = list.size();
    while (n > 1) {
      const std::size_t j = static_cast<std::size_t>(rng.Range(static_cast<int>(n)));
      --n;
      std::swap(list[j], list[n]);
    }
  }
  // Not white space: the test used when keywords are normalised.
  static bool IsNotWhiteSpace(char c);
  // A keyword lower-cased (ASCII) with its white space removed.
  static std::string NormaliseKeyword(const std::string& keyword);

  // --- Stored file. A save that fails is logged, tried again at the next save point and, the
  // first time in a run, told to the caregiver in the popup "NotSaved". A stored file that
  // cannot be read at start-up is kept aside, and the caregiver is told in the popup
  // "NotRead" that progress starts afresh, once for that file.
  void SaveData();
  void LoadData();
  void FirstLoadSave();
  // The stored file's path in the data folder.
  std::filesystem::path PlayerFile();

  // --- Progress and level counters.
  void SetDone(int setId);
  void AddSetsCountToLevels(int setId);
  void MarkDoneSets();
  void GetDoneSetsCountForLevels();
  int CountAlphabetsDone() const;
  int CountSpellingsDone() const;
  int CountPreMathsDone() const;
  int CountMathsDone() const;
  int CountIdentifyNounsDone() const;
  int CountMemoryDone() const;
  int CountMatchingDone() const;
  int CountBodyPartsDone() const;
  int CountTimeDone() const;
  int CountYesNoDone() const;
  int CountSequenceDone() const;

  // The sum of the Done counters of a category's levels.
  int CountCategoryDone(std::string_view category) const;

  // Whether this run has told that progress cannot be saved.
  bool saveFailureTold_ = false;
  // Whether the last LoadData met a stored file it could not read that no earlier read had
  // kept aside as it is.
  bool storedFileUnreadable_ = false;
  // Shows the information popup with the key once the shell is in front (no set or lesson
  // open, no splash) and no other information popup is up.
  engine::Routine TellCaregiver(std::string key);

 private:
  GameManager& gm_;
};

}  // namespace lumora
