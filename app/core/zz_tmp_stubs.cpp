#include "app/core/game_manager.h"
namespace lumora {
void GameManager::LoginRequest(const std::string&, const std::string&) {}
void GameManager::LumoraAccountDeleteRequest() {}
void GameManager::OpenDailyLessons() {}
}  // namespace lumora
