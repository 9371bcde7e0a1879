/*
 * Defines the record's special members and the field description that fixes its stored form. They
 * are defaulted here because copying, destroying or comparing the flashcard vector needs the
 * complete MyFlashcardsOptions.
 */
#include "app/store/player_data.h"

#include "app/store/my_flashcards_options.h"

namespace lumora {

PlayerData::PlayerData() = default;
PlayerData::PlayerData(const PlayerData&) = default;
PlayerData::PlayerData(PlayerData&&) noexcept = default;
PlayerData& PlayerData::operator=(const PlayerData&) = default;
PlayerData& PlayerData::operator=(PlayerData&&) noexcept = default;
PlayerData::~PlayerData() = default;
bool PlayerData::operator==(const PlayerData&) const = default;

// The stored class layout is derived from this chain, and the reader compares member count, names
// and types with it in this order. Adding, renaming or moving an entry therefore makes it refuse
// files written with the earlier list.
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
