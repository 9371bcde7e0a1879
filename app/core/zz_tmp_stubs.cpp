#include "app/core/game_manager.h"
namespace lumora {
void GameManager::SaveData() {}
void GameManager::LoadData() {}
void GameManager::FirstLoadSave() {}
void GameManager::CloseAddDailyActivitiesPopupPanel() {}
void GameManager::SlideHomeMenuButtonIn() {}
void GameManager::MarkDoneSets() {}
}  // namespace lumora
