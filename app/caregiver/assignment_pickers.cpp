// Taking back an assignment: each picker clears its own choice and the ones after it.
#include "app/caregiver/assign_category_manager.h"
#include "app/caregiver/assign_da_time_manager.h"
#include "app/caregiver/assign_lessons_category_manager.h"
#include "app/caregiver/assign_lessons_levels_manager.h"
#include "app/caregiver/assign_levels_manager.h"
#include "app/core/game_manager.h"

namespace lumora {

namespace {
void ClearExercisePlan(GameManager& gm) {
  gm._dailyExercisesDoneDate.clear();
  gm.parentAssignedSetIds.clear();
}
void ClearLesson(GameManager& gm) {
  gm._dailyLessonsDoneDate.clear();
  gm.parentAssignedLessonLevel.clear();
  gm.assignedLessonsLevelsIndex = -1;
}
}  // namespace

void AssignCategoryManager::Reassign() {
  if (!_gameManager) return;
  ClearExercisePlan(*_gameManager);
  _gameManager->assignedCategoryIndex = -1;
  _gameManager->assignedLevelsIndices.clear();
  _gameManager->assignedTimeIndex = -1;
  _gameManager->SaveData();
}

void AssignLevelsManager::Reassign() {
  if (!_gameManager) return;
  ClearExercisePlan(*_gameManager);
  _gameManager->assignedLevelsIndices.clear();
  _gameManager->assignedTimeIndex = -1;
  _gameManager->SaveData();
}

void AssignDATimeManager::Reassign() {
  if (!_gameManager) return;
  ClearExercisePlan(*_gameManager);
  _gameManager->assignedTimeIndex = -1;
  _gameManager->SaveData();
}

void AssignLessonsCategoryManager::Reassign() {
  if (!_gameManager) return;
  ClearLesson(*_gameManager);
  _gameManager->assignedLessonsCategoryIndex = -1;
  _gameManager->SaveData();
}

void AssignLessonsLevelsManager::Reassign() {
  if (!_gameManager) return;
  ClearLesson(*_gameManager);
  _gameManager->SaveData();
}

}  // namespace lumora
