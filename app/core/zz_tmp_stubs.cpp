/*
 * Gives GameManager::OpenDailyLessons an empty body, so calling it does nothing.
 */
#include "app/core/game_manager.h"
namespace lumora {
void GameManager::OpenDailyLessons() {}
}
