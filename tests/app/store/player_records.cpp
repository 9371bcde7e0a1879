#include "tests/app/store/player_records.h"

#include <string>

namespace lumora::testing {

PlayerData FullPlayerRecord() {
  PlayerData p = PlayerRecordWith(2000, 0);
  p.isLoggedIn = true;
  p.email = "zo\u00eb.\u0142ukasz+\u65e5\u672c@ex\u00e4mple.org";
  p.password = "lp1:q83vEjRWeJq8AQIDBAUGBwgJCgsMDQ4PEBESExQVFhcYGRob";
  p.parentAssignedSetIds = {1201, 1202, 305, 2701, 907};
  p.assignedCategoryIndex = 3;
  p.assignedLevelsIndices = {0, 2, 5};
  p.assignedTimeIndex = 2;
  p.dailyActivitiesDoneDate = "2026-12-26";
  p.dailyActivitiesDoneIndex = 4;
  p.assignedLessonsCategoryIndex = 1;
  p.assignedLessonsLevelIndex = 2;
  p.parentAssignedLessonLevel = "gmhlevel2";
  p.dailyLessonsDoneDate = "";
  p.myFlashcardsSelected = {
      {"Apple", "fc_apple", "fc_apple_audio"},      {"Ball", "fc_ball", ""},
      {"\u00dcmit \U0001f989", "fc_owl", "fc_owl"}, {"", "", ""},
      {"Apple", "fc_apple", "fc_apple_audio"},      {"2026-12-26", "gmhlevel2", "Ball"},
  };
  return p;
}

PlayerData PlayerRecordWith(int ids, int cards) {
  PlayerData p;
  // Distinct set IDs in a scattered order, as a child completes them.
  for (int i = 0; i < ids; ++i) p.doneSetIds.push_back(1 + (i * 7919) % 3014);
  for (int i = 0; i < cards; ++i) {
    const std::string n = std::to_string(i);
    p.myFlashcardsSelected.push_back({"card " + n, "fc_pic" + n, "fc_clip" + n});
  }
  return p;
}

}  // namespace lumora::testing
