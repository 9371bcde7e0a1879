#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace lumora {

struct MyFlashcardsOptions;

// All the app keeps between runs: the record stored in player.prog. The member names are the
// stored ones and stay as they are, because files already on devices carry them. The defaults
// are those of a first start.
struct PlayerData {
  // A first start's record, copies and moves; defined beside Describe, so that a file that
  // never looks into a flashcard needs only the flashcard's name, not its definition.
  PlayerData();
  PlayerData(const PlayerData&);
  PlayerData(PlayerData&&) noexcept;
  PlayerData& operator=(const PlayerData&);
  PlayerData& operator=(PlayerData&&) noexcept;
  ~PlayerData();

  bool isLoggedIn = false;          // a user was logged in when it was saved (never read back)
  std::string email;                // e-mail address of the silent login; "" when none
  std::string password;             // password of the silent login in its stored, protected form
  std::vector<int32_t> doneSetIds;  // done set IDs in order of completion
  std::vector<int32_t> parentAssignedSetIds;   // the daily exercise plan
  int32_t assignedCategoryIndex = -1;          // assigned exercise category; -1 when none
  std::vector<int32_t> assignedLevelsIndices;  // assigned levels within that category
  int32_t assignedTimeIndex = -1;              // assigned daily amount; -1 when none
  std::string dailyActivitiesDoneDate;         // day stamp of the last day a plan set was opened
  int32_t dailyActivitiesDoneIndex = 0;        // position of the next plan set
  int32_t assignedLessonsCategoryIndex = -1;   // assigned lesson category; -1 when none
  int32_t assignedLessonsLevelIndex = -1;      // assigned lesson level; -1 when none
  std::string parentAssignedLessonLevel;       // keyword of the daily lesson; "" when none
  std::string dailyLessonsDoneDate;            // day stamp of the daily lesson
  std::vector<MyFlashcardsOptions> myFlashcardsSelected;  // the caregiver's flashcard selection

  // The members in stored order; the stored file's writer and reader walk this description.
  void Describe(engine::Fields& f);
  // Member-wise equality.
  bool operator==(const PlayerData&) const;
};

}  // namespace lumora
