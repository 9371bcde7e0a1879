#include "app/caregiver/add_daily_popups.h"

#include "app/core/game_manager.h"
#include "engine/main/engine.h"

namespace lumora {

void PromptPopup::Bind(engine::Methods& m) {
  m.Add("Close", [this] { Close(); });
  m.Add("Action", [this] { Action(); });
}

void PromptPopup::Update() {
  if (!_gameManager || _gameManager->cheetahIdleAnimation.empty()) return;
  animator.Step(_gameManager->cheetahIdleAnimation, engine().time().deltaTime);
  if (BackPressed()) Close();
}

void AddDailyActivitiesPopupManager::Close() {
  if (_gameManager) _gameManager->CloseAddDailyActivitiesPopupPanel();
}

void AddDailyActivitiesPopupManager::Action() {
  if (!_gameManager) return;
  _gameManager->CloseAddDailyActivitiesPopupPanel();
  _gameManager->OpenAssignDailyActivitiesPanel();
}

void AddDailyLessonsPopupManager::Close() {
  if (_gameManager) _gameManager->CloseAddDailyLessonsPopupPanel();
}

void AddDailyLessonsPopupManager::Action() {
  if (!_gameManager) return;
  Close();
  _gameManager->ActionAssignDailyLessonsPopupPanel("AssignDailyLessons");
}

}  // namespace lumora
