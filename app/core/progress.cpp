/*
 * Keeps what the child has done and what the caregiver has planned, and carries both to and from
 * the player file. FirstLoadSave runs the start-up: it loads or creates the file, requests a login
 * if the details are there, and rebuilds the level counters from the done sets. Later, SetDone and
 * the assign methods change the lists in memory and write the whole state through SaveData. The
 * exercise plan is built in two steps, from picked indices to level keywords and from keywords to
 * randomly drawn set IDs.
 */
#include "app/core/progress.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <type_traits>

#include "app/activities/common/set_table.h"
#include "app/core/game_manager.h"
#include "app/store/my_flashcards_options.h"
#include "app/store/save_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/platform/key_store.h"
#include "engine/platform/protected_string.h"
#include "engine/ui/image.h"

namespace lumora {

Progress::Progress(GameManager& gm) : gm_(gm) {}

Progress::~Progress() = default;

engine::Random Progress::rng;
void Progress::InitSetsUi() {
  for (const StructSetsAll& entry : setsAll) {
    engine::GameObject* open = entry.setUi ? entry.setUi->FindChild("Open") : nullptr;
    if (auto* image = open ? open->Get<engine::Image>() : nullptr) image->sprite = bgSetOpen;
  }
}
// The set ID is also the index into setsAll. IDs outside the table and entries without a button
// are skipped, so a done list that does not fit the table does no harm here.
void Progress::MarkDoneSets() {
  for (int id : doneSetIds) {
    if (id < 0 || id >= static_cast<int>(setsAll.size())) continue;
    engine::GameObject* button = setsAll[static_cast<std::size_t>(id)].setUi;
    if (!button) continue;
    if (auto* image = button->Get<engine::Image>()) image->color = engine::Color(0, 1, 0, 1);
  }
}
void Progress::SetDone(int setId) {
  // A set counts once however often it is played; a second entry would raise its level's counter
  // again here and at the next start.
  if (std::find(doneSetIds.begin(), doneSetIds.end(), setId) != doneSetIds.end()) return;
  doneSetIds.push_back(setId);
  AddSetsCountToLevels(setId);
  SaveData();
  MarkDoneSets();
}
// A set that belongs to no level gives a negative index and is not counted.
void Progress::AddSetsCountToLevels(int setId) {
  const int level = LevelIndexOfSet(setId);
  if (level >= 0) ++gm_.DoneCounter(static_cast<std::size_t>(level));
}
// Adds to the counters without resetting them, so it must run once, after doneSetIds is loaded; a
// second call would double the counts.
void Progress::GetDoneSetsCountForLevels() {
  for (int id : doneSetIds) AddSetsCountToLevels(id);
}
int Progress::CountCategoryDone(std::string_view category) const {
  int sum = 0;
  for (std::size_t i = 0; i < std::size(kLevels); ++i) {
    // The position in kLevels is also the counter's number, so the order of that table and the
    // numbering behind DoneCounter must stay in step.
    if (kLevels[i].category == category) sum += gm_.DoneCounter(i);
  }
  return sum;
}
int Progress::CountAlphabetsDone() const { return CountCategoryDone("alphabets"); }
int Progress::CountSpellingsDone() const { return CountCategoryDone("spellings"); }
int Progress::CountPreMathsDone() const { return CountCategoryDone("premaths"); }
int Progress::CountMathsDone() const { return CountCategoryDone("maths"); }
int Progress::CountIdentifyNounsDone() const { return CountCategoryDone("identifynouns"); }
int Progress::CountMemoryDone() const { return CountCategoryDone("memory"); }
int Progress::CountMatchingDone() const { return CountCategoryDone("matching"); }
int Progress::CountBodyPartsDone() const { return CountCategoryDone("bodyparts"); }
int Progress::CountTimeDone() const { return CountCategoryDone("time"); }
int Progress::CountYesNoDone() const { return CountCategoryDone("yesno"); }
int Progress::CountSequenceDone() const { return CountCategoryDone("sequence"); }

std::filesystem::path Progress::PlayerFile() {
  return SaveSystem::PlayerFile(gm_.engine().options().dataDir);
}

// Writes the full state each time, so a field added to PlayerData has to be copied here and in
// LoadData, or it is lost at the next start.
void Progress::SaveData() {
  PlayerData data;
  data.isLoggedIn = gm_.userLoggedIn;
  data.email = gm_.currentLoginData.email;
  if (!gm_.currentLoginData.password.empty()) {
    // The password is never stored in the clear: without a key store, none is stored.
    auto stored = engine::ProtectedString::Protect(gm_.engine().service<engine::KeyStore>(),
                                                   gm_.currentLoginData.password);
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
  // The caregiver is told of the first failed write only; later failures are silent because the
  // flag stays set here.
  if (!SaveSystem::SavePlayer(PlayerFile(), data) && !saveFailureTold_) {
    saveFailureTold_ = true;
    gm_.StartRoutine(TellCaregiver("NotSaved"));
  }
}

// The key is taken by value because the routine goes on after its caller has returned, when a
// reference to the caller's temporary string would be dangling.
engine::Routine Progress::TellCaregiver(std::string key) {
  // Waits until no set is loading or open and neither the splash nor another popup is showing, so
  // the message does not interrupt play or replace a popup. A panel that is null counts as not
  // showing.
  co_await engine::Until([this] {
    return !gm_.SetSceneBusy() && !(gm_.splashScreenPanel && gm_.splashScreenPanel->activeSelf()) &&
           !(gm_.popupPanel && gm_.popupPanel->activeSelf());
  });
  gm_.popupInfo = key;
  gm_.OpenPopupPanel(gm_.popupInfo);
}

void Progress::LoadData() {
  SaveSystem::Unreadable unreadable = SaveSystem::Unreadable::kNo;
  std::optional<PlayerData> data = SaveSystem::LoadPlayer(PlayerFile(), &unreadable);
  // Set before the early return below, because FirstLoadSave reads it even when no data came back.
  storedFileUnreadable_ = unreadable == SaveSystem::Unreadable::kNew;
  if (!data) return;
  doneSetIds = data->doneSetIds;
  parentAssignedSetIds = data->parentAssignedSetIds;
  std::optional<std::string> password;
  if (!data->password.empty()) {
    password =
        engine::ProtectedString::Reveal(gm_.engine().service<engine::KeyStore>(), data->password);
    // A password that cannot be revealed becomes empty, which makes FirstLoadSave skip the login
    // request while the email is still kept.
    if (!password) engine::Log::Warning("the stored password could not be read: it is dropped");
  }
  gm_.currentLoginData = LoginData{data->email, password.value_or("")};
  assignedCategoryIndex = data->assignedCategoryIndex;
  assignedLevelsIndices = data->assignedLevelsIndices;
  assignedTimeIndex = data->assignedTimeIndex;
  _dailyExercisesDoneDate = data->dailyActivitiesDoneDate;
  dailyActivitiesDoneIndex = data->dailyActivitiesDoneIndex;
  assignedLessonsCategoryIndex = data->assignedLessonsCategoryIndex;
  assignedLessonsLevelsIndex = data->assignedLessonsLevelIndex;
  parentAssignedLessonLevel = data->parentAssignedLessonLevel;
  _dailyLessonsDoneDate = data->dailyLessonsDoneDate;
  // Without an assigned lesson level the two picks mean nothing, so both go back to -1, which
  // AssignDailyLessons treats as no choice.
  if (parentAssignedLessonLevel.empty()) {
    assignedLessonsLevelsIndex = -1;
    assignedLessonsCategoryIndex = -1;
  }
  myFlashcardsSelected = data->myFlashcardsSelected;
}

void Progress::FirstLoadSave() {
  SaveSystem::RemoveStaleTemporaries(PlayerFile().parent_path());
  std::error_code ec;
  if (std::filesystem::exists(PlayerFile(), ec)) {
    LoadData();
    // The defaults stand in for what could not be read: the caregiver is told once.
    if (storedFileUnreadable_) gm_.StartRoutine(TellCaregiver("NotRead"));
  } else {
    SaveData();
  }
  if (!gm_.currentLoginData.email.empty() && !gm_.currentLoginData.password.empty()) {
    gm_.LoginRequest(gm_.currentLoginData.email, gm_.currentLoginData.password);
  }
  // Comes last because it reads the doneSetIds that LoadData has just filled.
  GetDoneSetsCountForLevels();
}

// The cast matters: passing a negative char to std::isspace is undefined, and bytes of non-ASCII
// text can be negative.
bool Progress::IsNotWhiteSpace(char c) { return !std::isspace(static_cast<unsigned char>(c)); }

// Drops white space and lowers case, so "Level 1" and "level1" compare equal.
std::string Progress::NormaliseKeyword(const std::string& keyword) {
  // ASCII lower-casing: the same everywhere, whatever the device's language.
  std::string out;
  for (char c : keyword) {
    if (!IsNotWhiteSpace(c)) continue;
    out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return out;
}

namespace {
// The level key that a normalised keyword names, or "".
std::string_view LevelKeyOfKeyword(const std::string& normalised) {
  // Both sides are normalised, so spacing and capitals in the table or the keyword do not affect
  // the match.
  for (const LevelRange& level : kLevels) {
    if (Progress::NormaliseKeyword(std::string(level.levelKey)) == normalised)
      return level.levelKey;
  }
  return {};
}
}  // namespace

void Progress::AssignDailyExercises() {
  // Emptied first because GetRandomSetFromLevel checks its draws against this list; old entries
  // would count as already taken.
  parentAssignedSetIds.clear();
  AddToLevelsSelected();
  AddToParentAssignSets();
}

void Progress::AddToLevelsSelected() {
  levelsSelected.clear();
  if (assignedCategoryIndex < 0 ||
      assignedCategoryIndex >= static_cast<int>(categoryLevelsInfoList.size())) {
    return;
  }
  const auto& levels =
      categoryLevelsInfoList[static_cast<std::size_t>(assignedCategoryIndex)].levels;
  // The picks are stored indices and may not fit the current level list, so those out of range are
  // dropped.
  for (int i : assignedLevelsIndices) {
    if (i >= 0 && i < static_cast<int>(levels.size())) {
      levelsSelected.push_back(levels[static_cast<std::size_t>(i)].keyword);
    }
  }
}

void Progress::AddToParentAssignSets() {
  if (assignedTimeIndex < 0 || assignedTimeIndex >= static_cast<int>(assignTimeInfoList.size()) ||
      levelsSelected.empty()) {
    return;
  }
  const int n = assignTimeInfoList[static_cast<std::size_t>(assignedTimeIndex)].time;
  std::size_t p = 0;
  // The time entry gives the number of draws, dealt to the chosen levels in turn. With 5 draws and
  // levels A and B the order is A, B, A, B, A. A keyword that matches no level, or a level with
  // nothing playable, still uses up its turn, so the plan can be shorter than n.
  for (int step = 0; step < n; ++step) {
    const std::string_view key = LevelKeyOfKeyword(NormaliseKeyword(levelsSelected[p]));
    if (!key.empty()) {
      const int id = GetRandomSetFromLevel(std::string(key));
      if (id != 0) parentAssignedSetIds.push_back(id);
    }
    p = (p + 1) % levelsSelected.size();
  }
  if (!parentAssignedSetIds.empty()) SaveData();
}

// Stricter than SceneForSet alone: the scene must also exist in the engine's scene manager.
bool Progress::SetPlays(int setId) const {
  const std::optional<std::string_view> scene = SceneForSet(setId);
  return scene && gm_.engine().scenes().Exists(*scene);
}

// Returns 0 when the level is unknown or has no playable set, and the caller adds nothing for it.
int Progress::GetRandomSetFromLevel(const std::string& levelType) {
  int result = 0;
  engine::Random draw;  // a fresh generator for this call only
  for (const LevelSetsInfo& level : levelSetsInfoList) {
    if (level.levelType != levelType) continue;
    // Only sets that a scene plays are drawn, so a plan never stops on one.
    std::vector<int> playable;
    for (int id : level.setIndices) {
      if (SetPlays(id)) playable.push_back(id);
    }
    if (playable.empty()) continue;
    const int k = static_cast<int>(playable.size());
    // Tries as many random draws as there are playable sets and stops at the first one not yet in
    // the plan. With 3 playable sets there are at most 3 draws, and they may repeat; if all hit
    // planned sets, the last is returned anyway, so a plan may hold duplicates.
    for (int attempt = 0; attempt < k; ++attempt) {
      result = playable[static_cast<std::size_t>(draw.Range(k))];
      if (std::find(parentAssignedSetIds.begin(), parentAssignedSetIds.end(), result) ==
          parentAssignedSetIds.end()) {
        break;
      }
    }
  }
  return result;
}

void Progress::AssignDailyLessons() {
  // Cleared before the range checks, so an invalid category or level leaves no lesson assigned in
  // memory.
  parentAssignedLessonLevel.clear();
  if (assignedLessonsCategoryIndex < 0 ||
      assignedLessonsCategoryIndex >= static_cast<int>(lessonsCategoryLevelsInfoList.size())) {
    return;
  }
  const auto& levels =
      lessonsCategoryLevelsInfoList[static_cast<std::size_t>(assignedLessonsCategoryIndex)].levels;
  if (assignedLessonsLevelsIndex < 0 ||
      assignedLessonsLevelsIndex >= static_cast<int>(levels.size())) {
    return;
  }
  lessonsLevelSelected = levels[static_cast<std::size_t>(assignedLessonsLevelsIndex)].keyword;
  parentAssignedLessonLevel = lessonsLevelSelected;
  SaveData();
}

}  // namespace lumora
