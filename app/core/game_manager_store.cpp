// GameManager: copying its stored fields to and from the stored file.
#include <filesystem>

#include "app/core/game_manager.h"
#include "app/store/save_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/main/engine.h"
#include "engine/platform/key_store.h"
#include "engine/platform/protected_string.h"

namespace lumora {

std::filesystem::path GameManager::PlayerFile() {
  return SaveSystem::PlayerFile(engine().options().dataDir);
}

void GameManager::SaveData() {
  // LoadData copies these fields back, so a field added in one method must be added in the other,
  // or its value is lost between runs.
  PlayerData data;
  data.isLoggedIn = userLoggedIn;
  data.email = currentLoginData.email;
  if (!currentLoginData.password.empty()) {
    // The password is never stored in the clear: without a key store, none is stored.
    auto stored = engine::ProtectedString::Protect(engine().service<engine::KeyStore>(),
                                                   currentLoginData.password);
    if (stored) {
      data.password = *stored;
    } else {
      engine::Log::Warning("the key store is not available: the password is not kept");
    }
  }
  data.doneSetIds = doneSetIds;
  data.parentAssignedSetIds = parentAssignedSetIds;
  data.assignedCategoryIndex = assignedCategoryIndex;
  data.assignedLevelsIndices = assignedLevelsIndices;
  data.assignedTimeIndex = assignedTimeIndex;
  data.dailyActivitiesDoneDate = _dailyExercisesDoneDate;
  data.dailyActivitiesDoneIndex = dailyActivitiesDoneIndex;
  data.assignedLessonsCategoryIndex = assignedLessonsCategoryIndex;
  data.assignedLessonsLevelIndex = assignedLessonsLevelsIndex;
  data.parentAssignedLessonLevel = parentAssignedLessonLevel;
  data.dailyLessonsDoneDate = _dailyLessonsDoneDate;
  data.myFlashcardsSelected = myFlashcardsSelected;
  // The flag is set with the first failure and keeps later failures from raising the same pop-up
  // after every save.
  if (!SaveSystem::SavePlayer(PlayerFile(), data) && !saveFailureTold_) {
    saveFailureTold_ = true;
    StartRoutine(TellCaregiver("NotSaved"));
  }
}

// Waits until no set or lesson scene is open, the splash screen is gone and no other pop-up is
// showing, so the message neither interrupts play nor replaces another one. The key is taken by
// value because the routine can outlive the caller's string while it waits.
engine::Routine GameManager::TellCaregiver(std::string key) {
  co_await engine::Until([this] {
    return !SetSceneBusy() && !(splashScreenPanel && splashScreenPanel->activeSelf()) &&
           !(popupPanel && popupPanel->activeSelf());
  });
  popupInfo = key;
  OpenPopupPanel(popupInfo);
}

void GameManager::LoadData() {
  SaveSystem::Unreadable unreadable = SaveSystem::Unreadable::kNo;
  std::optional<PlayerData> data = SaveSystem::LoadPlayer(PlayerFile(), &unreadable);
  // Assigned before the early return, so FirstLoadSave learns of it even when no data came back.
  // Only kNew raises the flag.
  storedFileUnreadable_ = unreadable == SaveSystem::Unreadable::kNew;
  if (!data) return;
  doneSetIds = data->doneSetIds;
  parentAssignedSetIds = data->parentAssignedSetIds;
  std::optional<std::string> password;
  if (!data->password.empty()) {
    password =
        engine::ProtectedString::Reveal(engine().service<engine::KeyStore>(), data->password);
    if (!password) engine::Log::Warning("the stored password could not be read: it is dropped");
  }
  // A password that could not be revealed becomes "", which makes FirstLoadSave skip the login;
  // the email is kept.
  currentLoginData = LoginData{data->email, password.value_or("")};
  assignedCategoryIndex = data->assignedCategoryIndex;
  assignedLevelsIndices = data->assignedLevelsIndices;
  assignedTimeIndex = data->assignedTimeIndex;
  _dailyExercisesDoneDate = data->dailyActivitiesDoneDate;
  dailyActivitiesDoneIndex = data->dailyActivitiesDoneIndex;
  assignedLessonsCategoryIndex = data->assignedLessonsCategoryIndex;
  assignedLessonsLevelsIndex = data->assignedLessonsLevelIndex;
  parentAssignedLessonLevel = data->parentAssignedLessonLevel;
  _dailyLessonsDoneDate = data->dailyLessonsDoneDate;
  // Without a lesson level the stored indices point at nothing, so both go to -1 whatever the file
  // held.
  if (parentAssignedLessonLevel.empty()) {
    assignedLessonsLevelsIndex = -1;
    assignedLessonsCategoryIndex = -1;
  }
  myFlashcardsSelected = data->myFlashcardsSelected;
}

void GameManager::FirstLoadSave() {
  SaveSystem::RemoveStaleTemporaries(PlayerFile().parent_path());
  std::error_code ec;
  if (std::filesystem::exists(PlayerFile(), ec)) {
    LoadData();
    // The defaults stand in for what could not be read: the caregiver is told once.
    if (storedFileUnreadable_) StartRoutine(TellCaregiver("NotRead"));
  } else {
    SaveData();
  }
  // Both parts are needed: a stored email whose password was never kept, or was dropped while
  // loading, starts no login request.
  if (!currentLoginData.email.empty() && !currentLoginData.password.empty()) {
    LoginRequest(currentLoginData.email, currentLoginData.password);
  }
  // The level counters are not among the saved fields, so they are rebuilt from doneSetIds, which
  // LoadData must have filled first.
  GetDoneSetsCountForLevels();
}

}  // namespace lumora
