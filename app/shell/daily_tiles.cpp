/*
 * Decides from the stored progress whether the two daily tiles look open and which popup a press
 * on them brings up. The open checks may draw a plan or assign a lesson on the way and so change
 * progress, while the press-key methods only read it.
 */
#include "app/shell/daily_tiles.h"

#include <string_view>

#include "app/core/day_stamp.h"
#include "app/core/progress.h"
#include "app/core/services.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace lumora {

bool DailyTiles::ExercisesOpen(const Services& gm) {
  // A plan plays whoever drew it: the one-screen planner draws one without an amount.
  if (!gm.progress->parentAssignedSetIds.empty()) return true;
  if (gm.progress->assignedTimeIndex == -1) return false;
  // Tested before the draw: otherwise a plan finished today would be replaced by a new one as soon
  // as the tile is checked again.
  if (gm.progress->_dailyExercisesDoneDate == TodayStamp()) return false;
  gm.progress->AssignDailyExercises();
  return true;
}

bool DailyTiles::LessonsOpen(const Services& gm) {
  if (gm.progress->assignedLessonsLevelsIndex == -1) return false;
  if (!gm.progress->parentAssignedLessonLevel.empty()) return true;
  if (gm.progress->_dailyLessonsDoneDate == TodayStamp()) return false;
  gm.progress->AssignDailyLessons();
  return true;
}

const char* DailyTiles::ExercisesPressKey(const Services& gm) {
  if (!gm.progress->parentAssignedSetIds.empty()) return nullptr;
  if (gm.progress->assignedTimeIndex == -1) return "AssignDailyExercises";
  if (gm.progress->_dailyExercisesDoneDate == TodayStamp()) return "FinishedDailyActivities";
  return "AssignDailyExercises";
}

const char* DailyTiles::LessonsPressKey(const Services& gm) {
  if (gm.progress->parentAssignedLessonLevel.empty()) return "AssignDailyLessons";
  if (gm.progress->_dailyLessonsDoneDate == TodayStamp()) return "FinishedDailyLessons";
  return nullptr;
}

// Finds the two children by name and skips a missing one. The flag goes on the graphics of those
// children themselves, not on anything nested deeper.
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
