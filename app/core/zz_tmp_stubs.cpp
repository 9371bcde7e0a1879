#include "app/core/game_manager.h"
namespace lumora {
void GameManager::CloseAddDailyActivitiesPopupPanel() {}
void GameManager::SlideHomeMenuButtonIn() {}
void GameManager::LoginRequest(const std::string&, const std::string&) {}
}  // namespace lumora
