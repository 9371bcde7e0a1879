#include "app/store/player_data.h"

namespace lumora {

void PlayerData::Describe(engine::Fields& f) {
  f.Field("isLoggedIn", isLoggedIn)
      .Field("email", email)
      .Field("password", password)
      .Field("doneSetIds", doneSetIds)
      .Field("parentAssignedSetIds", parentAssignedSetIds)
      .Field("assignedCategoryIndex", assignedCategoryIndex)
      .Field("assignedLevelsIndices", assignedLevelsIndices)
      .Field("assignedTimeIndex", assignedTimeIndex)
      .Field("dailyActivitiesDoneDate", dailyActivitiesDoneDate)
      .Field("dailyActivitiesDoneIndex", dailyActivitiesDoneIndex)
      .Field("assignedLessonsCategoryIndex", assignedLessonsCategoryIndex)
      .Field("assignedLessonsLevelIndex", assignedLessonsLevelIndex)
      .Field("parentAssignedLessonLevel", parentAssignedLessonLevel)
      .Field("dailyLessonsDoneDate", dailyLessonsDoneDate)
      .Field("myFlashcardsSelected", myFlashcardsSelected);
}

}  // namespace lumora
