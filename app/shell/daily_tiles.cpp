#include "app/shell/daily_tiles.h"

#include <string_view>

#include "app/core/day_stamp.h"
#include "app/core/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace lumora {

bool DailyTiles::ExercisesOpen(GameManager& gm) {
  // A plan plays whoever drew it: the one-screen planner draws one without an amount.
  if (!gm.parentAssignedSetIds.empty()) return true;
  if (gm.assignedTimeIndex == -1) return false;
  if (gm._dailyExercisesDoneDate == TodayStamp()) return false;
  gm.AssignDailyExercises();
  return true;
}

bool DailyTiles::LessonsOpen(GameManager& gm) {
  if (gm.assignedLessonsLevelsIndex == -1) return false;
  if (!gm.parentAssignedLessonLevel.empty()) return true;
  if (gm._dailyLessonsDoneDate == TodayStamp()) return false;
  gm.AssignDailyLessons();
  return true;
}

const char* DailyTiles::ExercisesPressKey(const GameManager& gm) {
  if (!gm.parentAssignedSetIds.empty()) return nullptr;
  if (gm.assignedTimeIndex == -1) return "AssignDailyExercises";
  if (gm._dailyExercisesDoneDate == TodayStamp()) return "FinishedDailyActivities";
  return "AssignDailyExercises";
}

const char* DailyTiles::LessonsPressKey(const GameManager& gm) {
  if (gm.parentAssignedLessonLevel.empty()) return "AssignDailyLessons";
  if (gm._dailyLessonsDoneDate == TodayStamp()) return "FinishedDailyLessons";
  return nullptr;
}

void DailyTiles::Grey(engine::GameObject* tile, bool open) {
  if (!tile) return;
  for (std::string_view part : {"Face", "Picture"}) {
    engine::GameObject* child = tile->FindChild(part);
    if (!child) continue;
    for (const auto& c : child->components()) {
      if (auto* g = dynamic_cast<engine::Graphic*>(c.get())) g->greyed = !open;
    }
  }
}

}  // namespace lumora
