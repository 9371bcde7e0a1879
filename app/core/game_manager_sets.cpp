// GameManager: set launch, play modes and the return from a set, progress counters.
#include <algorithm>
#include <string>

#include "app/core/day_stamp.h"
#include "app/core/game_manager.h"
#include "app/core/set_table.h"
#include "app/mirror/message_grammar.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"

namespace lumora {

// --- Set launch ---------------------------------------------------------------------------

bool GameManager::SetSceneBusy() const {
  // Lessons write openSetScene_ too, so an open lesson also counts as busy. A cleared name means
  // free at once, even if the scene is still unloading, and so the next set can open straight
  // away.
  if (openSetScene_.empty()) return false;
  auto& scenes = const_cast<GameManager*>(this)->engine().scenes();
  return scenes.IsLoading(openSetScene_) || scenes.IsLoaded(openSetScene_);
}

// True means that the load was started, not that the scene is there. Both refusals come before any
// state changes, so after false the panels, setNumber and openSetScene_ are as they were.
bool GameManager::OpenSet(int setId) {
  const std::optional<std::string_view> scene = SceneForSet(setId);
  if (!scene) {
    engine::Log::Info("set " + std::to_string(setId) + " has no scene: nothing opens");
    return false;
  }
  if (SetSceneBusy()) {
    engine::Log::Info("a set is open already: set " + std::to_string(setId) + " is not opened");
    return false;
  }
  engine::Log::Debug("opening " + std::string(*scene) + " for set " + std::to_string(setId));
  ShowPanel(eventSystem, false);
  setNumber = setId;
  // Set before the load starts, so that SetSceneBusy already sees this scene and the callback has
  // a name to compare with.
  openSetScene_ = std::string(*scene);
  engine()
      .scenes()
      .LoadAdditive(openSetScene_)
      ->OnCompleted([this, name = openSetScene_](engine::AsyncOp& op) {
        // A failed load acts only while its own scene is still the current one; if the name was
        // cleared or replaced meanwhile, the callback must not close what is open now.
        if (op.succeeded() || openSetScene_ != name) return;
        // The scene never came: leave as the child would, so the menu is back and usable.
        engine::Log::Info("set scene " + name + " did not load: back to where it was opened");
        CloseActivitySet(name);
      });
  return true;
}

void GameManager::DeactivateCam() { ShowPanel(MainCamera, false); }

void GameManager::OpenLevelMap() {
  ShowPanel(objectsPanel, false);
  ShowPanel(levelPanel, true);
}

void GameManager::CloseLevelMap() {
  ShowPanel(levelPanel, false);
  ShowPanel(objectsPanel, true);
}

void GameManager::OpenSetGroup() {
  gamesLevel.clear();
  ShowPanel(categoryPanel, false);
}

// --- Play modes ---------------------------------------------------------------------------

engine::GameObject* GameManager::CategoryPanelOf(const std::string& key) const {
  // Null stands for "" and for an unknown key; BackFromSetSingleMode and BackFromLibraryMode take
  // it as the sign to show the library panel instead.
  if (key == "alphabets") return categoryAlphabetsPanel;
  if (key == "spellings") return categorySpellingsPanel;
  if (key == "premaths") return categoryPreMathsPanel;
  if (key == "maths") return categoryMathsPanel;
  if (key == "identifynouns") return categoryIdentifyNounsPanel;
  if (key == "memory") return categoryMemoryPanel;
  if (key == "matching") return categoryMatchingPanel;
  if (key == "bodyparts") return categoryBodyPartsPanel;
  if (key == "time") return categoryTimePanel;
  if (key == "yesno") return categoryYesNoPanel;
  if (key == "sequence") return categorySequencePanel;
  return nullptr;
}

namespace {
bool IsCategoryKey(const std::string& key) {
  return std::find(std::begin(kCategoryKeys), std::end(kCategoryKeys), key) !=
         std::end(kCategoryKeys);
}
}  // namespace

// The pointer leads into levelSetsInfoList itself, so it dangles if that list reallocates, and a
// shuffle through it reorders the level. When two entries share a level type, the later one wins;
// null means no such level.
std::vector<int>* GameManager::LevelSets(const std::string& typeLevel) {
  std::vector<int>* found = nullptr;
  for (LevelSetsInfo& level : levelSetsInfoList) {
    if (level.levelType == typeLevel) found = &level.setIndices;
  }
  return found;
}

void GameManager::OpenSetSingleMode(int setId, const std::string& typeCategory) {
  if (SetSceneBusy()) return;
  // An unknown category is kept as "", so that the return path shows the library panel. The match
  // is exact: "maths" stays, while "Maths" becomes "".
  currentCategory = IsCategoryKey(typeCategory) ? typeCategory : "";
  ShowPanel(CategoryPanelOf(currentCategory), false);
  if (!OpenSet(setId)) {
    // Nothing opened: take the leave path at once so the child is not left on a blank screen.
    ShowShell();
    BackFromSetSingleMode();
  }
}

void GameManager::OpenSetLibraryMode(const std::string& typeLevel,
                                     const std::string& typeCategory) {
  if (SetSceneBusy()) return;
  std::vector<int>* sets = LevelSets(typeLevel);
  if (!sets || sets->empty()) {
    libraryMode = false;
    return;
  }
  // Kept after this call, since FinishLibraryMode walks the same list to reach the next set.
  currentLibrarySets = sets;
  // Starts at the last set, the one replayed when all are done; the loop moves it to the first set
  // not done. With sets 4, 5 and 6, and 4 done, the index becomes 1 and set 5 is tried; with all
  // three done it stays 2, for set 6.
  librarySetIndex = static_cast<int>(sets->size()) - 1;
  for (std::size_t i = 0; i < sets->size(); ++i) {
    if (std::find(doneSetIds.begin(), doneSetIds.end(), (*sets)[i]) == doneSetIds.end()) {
      librarySetIndex = static_cast<int>(i);
      break;
    }
  }
  currentCategory = IsCategoryKey(typeCategory) ? typeCategory : "";
  ShowPanel(CategoryPanelOf(currentCategory), false);
  // Sets that no scene plays are passed over, so a level never stops on one.
  while (librarySetIndex < static_cast<int>(sets->size())) {
    const int setId = (*sets)[static_cast<std::size_t>(librarySetIndex)];
    if (SceneForSet(setId)) {
      if (OpenSet(setId)) Send(mirror::SetIdText(setId));
      return;
    }
    ++librarySetIndex;
  }
  ShowShell();
  BackFromLibraryMode();
}

void GameManager::OpenSetLibrary(const std::string& typeLevel) {
  std::vector<int>* sets = LevelSets(typeLevel);
  if (!sets || sets->empty()) return;
  currentLibrarySets = sets;
  if (_dailyExercisesMode) Shuffle(*sets);  // the level's own list: its play order changes
}

void GameManager::OpenDailyExercises() {
  if (SetSceneBusy()) return;
  // The mode goes on before the set opens, because a load that fails ends in CloseActivitySet,
  // which picks its return path by this flag.
  _dailyExercisesMode = true;
  ShowPanel(mainCanvas, false);
  OpenSetDailyActivitiesMode();
}

void GameManager::OpenSetDailyActivitiesMode() {
  // The day is stamped when the exercises are opened, not when they are finished; it reaches the
  // stored file with the next SaveData.
  _dailyExercisesDoneDate = TodayStamp();
  ShowPanel(libraryPanel, false);
  // Plan entries that no scene plays are passed over; they count as played.
  while (dailyActivitiesDoneIndex >= 0 &&
         dailyActivitiesDoneIndex < static_cast<int>(parentAssignedSetIds.size()) &&
         !SceneForSet(parentAssignedSetIds[static_cast<std::size_t>(dailyActivitiesDoneIndex)])) {
    ++dailyActivitiesDoneIndex;
  }
  // The plan is empty, used up or the index is out of range, so it is dropped and the index starts
  // again at 0. With a plan of 7 and 8 where only 8 has a scene, the loop moves the index from 0
  // to 1 and set 8 opens instead.
  if (dailyActivitiesDoneIndex < 0 ||
      dailyActivitiesDoneIndex >= static_cast<int>(parentAssignedSetIds.size())) {
    ShowShell();
    parentAssignedSetIds.clear();
    dailyActivitiesDoneIndex = 0;
    SaveData();
    _dailyExercisesMode = false;
    OpenLibraryPanel();
    return;
  }
  if (!OpenSet(parentAssignedSetIds[static_cast<std::size_t>(dailyActivitiesDoneIndex)])) {
    ShowShell();
    _dailyExercisesMode = false;
    OpenLibraryPanel();
  }
}

void GameManager::ShowShell() {
  ShowPanel(MainCamera, true);
  ShowPanel(mainCanvas, true);
  ShowPanel(eventSystem, true);
}

// Unlike FinishActivitySet, this advances nothing, so a daily plan keeps its index and offers the
// same entry next time.
void GameManager::CloseActivitySet(const std::string& sceneName) {
  ShowShell();
  engine().scenes().Unload(sceneName);
  if (sceneName == openSetScene_) openSetScene_.clear();
  if (_dailyExercisesMode) {
    _dailyExercisesMode = false;
    OpenLibraryPanel();
  } else if (libraryMode) {
    BackFromLibraryMode();
  } else if (singleSetMode) {
    BackFromSetSingleMode();
  } else if (animalGameOpen) {
    BackFromAnimalGame();
  }
}

void GameManager::FinishActivitySet(const std::string& sceneName) {
  ShowShell();
  engine().scenes().Unload(sceneName);
  // Must be cleared before the finish methods run: they open the next set through OpenSet, which
  // refuses while SetSceneBusy is true.
  if (sceneName == openSetScene_) openSetScene_.clear();
  if (_dailyExercisesMode) {
    FinishDailyActivitiesMode();
  } else if (libraryMode) {
    FinishLibraryMode();
  } else if (singleSetMode) {
    FinishSetSingleMode();
  } else if (animalGameOpen) {
    BackFromAnimalGame();
  }
}

void GameManager::BackFromSetSingleMode() {
  singleSetMode = false;
  if (engine::GameObject* panel = CategoryPanelOf(currentCategory)) {
    panel->SetActive(true);
  } else {
    ShowPanel(libraryPanel, true);
  }
}

void GameManager::FinishSetSingleMode() { BackFromSetSingleMode(); }

void GameManager::BackFromLibraryMode() {
  libraryMode = false;
  if (engine::GameObject* panel = CategoryPanelOf(currentCategory)) {
    panel->SetActive(true);
  } else {
    ShowPanel(libraryPanel, true);
  }
}

void GameManager::FinishLibraryMode() {
  // In a list of three sets, finishing index 1 leads to 2, and finishing 2 gives 3, which ends the
  // loop and returns to the category. Unlike the launch, sets already done are not skipped here.
  ++librarySetIndex;
  while (currentLibrarySets && librarySetIndex < static_cast<int>(currentLibrarySets->size())) {
    const int setId = (*currentLibrarySets)[static_cast<std::size_t>(librarySetIndex)];
    if (SceneForSet(setId) && OpenSet(setId)) return;
    ++librarySetIndex;
  }
  BackFromLibraryMode();
}

void GameManager::FinishDailyActivitiesMode() {
  ++dailyActivitiesDoneIndex;
  // Saved before the next set opens, so the finished entry stays counted if the app ends during
  // that set.
  SaveData();
  while (dailyActivitiesDoneIndex < static_cast<int>(parentAssignedSetIds.size())) {
    if (OpenSet(parentAssignedSetIds[static_cast<std::size_t>(dailyActivitiesDoneIndex)])) return;
    ++dailyActivitiesDoneIndex;  // no scene for this entry: it counts as played
  }
  parentAssignedSetIds.clear();
  dailyActivitiesDoneIndex = 0;
  SaveData();
  _dailyExercisesMode = false;
  OpenLibraryPanel();
}

void GameManager::BackFromDailyActivitiesMode() {
  _dailyExercisesMode = false;
  OpenLibraryPanel();
}

void GameManager::CloseDailyActivities() { ShowPanel(mainCanvas, true); }

engine::Routine GameManager::MovingToDailyActivities() { co_await engine::Seconds(0.5); }

// --- Progress -----------------------------------------------------------------------------

void GameManager::SetDone(int setId) {
  // A repeated set must not count twice: the level counter rises only when the ID is new to
  // doneSetIds.
  if (std::find(doneSetIds.begin(), doneSetIds.end(), setId) != doneSetIds.end()) return;
  doneSetIds.push_back(setId);
  AddSetsCountToLevels(setId);
  SaveData();
  MarkDoneSets();
}

void GameManager::AddSetsCountToLevels(int setId) {
  // A set outside every level range gives -1 and raises no counter, though SetDone still keeps it
  // in doneSetIds.
  const int level = LevelIndexOfSet(setId);
  if (level >= 0) ++DoneCounter(static_cast<std::size_t>(level));
}

void GameManager::GetDoneSetsCountForLevels() {
  // Adds to the counters without clearing them, so it belongs right after loading; a second run
  // would count the done sets again.
  for (int id : doneSetIds) AddSetsCountToLevels(id);
}

int GameManager::CountCategoryDone(std::string_view category) const {
  int sum = 0;
  // One index serves both kLevels and DoneCounter, so the counters must keep the order of the
  // table. A category whose two levels have 3 and 2 done sets gives 5.
  for (std::size_t i = 0; i < std::size(kLevels); ++i) {
    if (kLevels[i].category == category) sum += DoneCounter(i);
  }
  return sum;
}

int GameManager::CountAlphabetsDone() const { return CountCategoryDone("alphabets"); }
int GameManager::CountSpellingsDone() const { return CountCategoryDone("spellings"); }
int GameManager::CountPreMathsDone() const { return CountCategoryDone("premaths"); }
int GameManager::CountMathsDone() const { return CountCategoryDone("maths"); }
int GameManager::CountIdentifyNounsDone() const { return CountCategoryDone("identifynouns"); }
int GameManager::CountMemoryDone() const { return CountCategoryDone("memory"); }
int GameManager::CountMatchingDone() const { return CountCategoryDone("matching"); }
int GameManager::CountBodyPartsDone() const { return CountCategoryDone("bodyparts"); }
int GameManager::CountTimeDone() const { return CountCategoryDone("time"); }
int GameManager::CountYesNoDone() const { return CountCategoryDone("yesno"); }
int GameManager::CountSequenceDone() const { return CountCategoryDone("sequence"); }

}  // namespace lumora
