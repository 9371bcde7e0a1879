/*
 * Plays one activity scene at a time on top of the shell and brings the right screen back when it
 * ends. The mode entry points choose a set and hide the menu, then OpenSet maps the set ID to a
 * scene, loads it additively and keeps its name in openSetScene_. The end of a scene comes in
 * through CloseActivitySet, which leaves the mode, or FinishActivitySet, which goes on to the next
 * set of a level or daily plan. Both use the mode flags to pick the return path, so those flags
 * must be right before a set ends.
 */
#include "app/core/play_session.h"

#include <algorithm>
#include <string>

#include "app/activities/common/animal_game_table.h"
#include "app/activities/common/set_table.h"
#include "app/core/day_stamp.h"
#include "app/core/game_manager.h"
#include "app/mirror/message_grammar.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"

namespace lumora {

// --- Set launch ---------------------------------------------------------------------------

bool PlaySession::SetSceneBusy() const {
  // The name is cleared as soon as unloading is requested, so the next set can open from
  // FinishActivitySet without waiting for the old scene to be gone.
  if (openSetScene_.empty()) return false;
  auto& scenes = gm_.engine().scenes();
  return scenes.IsLoading(openSetScene_) || scenes.IsLoaded(openSetScene_);
}

// True means that loading has started, not that the scene is there: a load that fails later is
// handled in the completion callback. An ID without a scene, or a set already busy, returns false
// and changes no state.
bool PlaySession::OpenSet(int setId) {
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
  gm_.ShowPanel(gm_.eventSystem, false);
  setNumber = setId;
  openSetScene_ = std::string(*scene);
  gm_.engine()
      .scenes()
      .LoadAdditive(openSetScene_)
      ->OnCompleted([this, name = openSetScene_](engine::AsyncOp& op) {
        // The callback holds its own copy of the name. If openSetScene_ has changed by the time
        // the load fails, the child has already left or moved on, and closing here would disturb
        // the newer state.
        if (op.succeeded() || openSetScene_ != name) return;
        // The scene never came: leave as the child would, so the menu is back and usable.
        engine::Log::Info("set scene " + name + " did not load: back to where it was opened");
        CloseActivitySet(name);
      });
  return true;
}

void PlaySession::DeactivateCam() { gm_.ShowPanel(gm_.MainCamera, false); }

// --- Play modes ---------------------------------------------------------------------------

namespace {
bool IsCategoryKey(const std::string& key) {
  return std::find(std::begin(kCategoryKeys), std::end(kCategoryKeys), key) !=
         std::end(kCategoryKeys);
}
}  // namespace

// The result points into levelSetsInfoList itself, so it stays valid only while that list is not
// resized or replaced.
std::vector<int>* PlaySession::LevelSets(const std::string& typeLevel) {
  std::vector<int>* found = nullptr;
  for (LevelSetsInfo& level : gm_.levelSetsInfoList) {
    if (level.levelType == typeLevel) found = &level.setIndices;
  }
  return found;
}

// This does not set singleSetMode: the flag must be true by the time the set ends, or the closing
// chain will not reach BackFromSetSingleMode.
void PlaySession::OpenSetSingleMode(int setId, const std::string& typeCategory) {
  if (SetSceneBusy()) return;
  currentCategory = IsCategoryKey(typeCategory) ? typeCategory : "";
  gm_.ShowPanel(gm_.CategoryPanelOf(currentCategory), false);
  if (!OpenSet(setId)) {
    // Nothing opened: take the leave path at once so the child is not left on a blank screen.
    ShowShell();
    BackFromSetSingleMode();
  }
}

void PlaySession::OpenSetLibraryMode(const std::string& typeLevel,
                                     const std::string& typeCategory) {
  if (SetSceneBusy()) return;
  std::vector<int>* sets = LevelSets(typeLevel);
  if (!sets || sets->empty()) {
    // Clearing the flag keeps a later set from being treated as part of a level when it ends.
    libraryMode = false;
    return;
  }
  currentLibrarySets = sets;
  // Play starts at the first set not yet done, or at the last one when all are done. With sets 4,
  // 5, 6 and only 4 done, the index is 1; with all three done it is 2, and finishing that set ends
  // the level.
  librarySetIndex = static_cast<int>(sets->size()) - 1;
  for (std::size_t i = 0; i < sets->size(); ++i) {
    if (std::find(gm_.doneSetIds.begin(), gm_.doneSetIds.end(), (*sets)[i]) ==
        gm_.doneSetIds.end()) {
      librarySetIndex = static_cast<int>(i);
      break;
    }
  }
  currentCategory = IsCategoryKey(typeCategory) ? typeCategory : "";
  gm_.ShowPanel(gm_.CategoryPanelOf(currentCategory), false);
  // Sets that no scene plays are passed over, so a level never stops on one.
  while (librarySetIndex < static_cast<int>(sets->size())) {
    const int setId = (*sets)[static_cast<std::size_t>(librarySetIndex)];
    if (SceneForSet(setId)) {
      if (OpenSet(setId)) gm_.Send(mirror::SetIdText(setId));
      return;
    }
    ++librarySetIndex;
  }
  ShowShell();
  BackFromLibraryMode();
}

// Selects the level's list without opening a set, and leaves librarySetIndex as it was.
void PlaySession::OpenSetLibrary(const std::string& typeLevel) {
  std::vector<int>* sets = LevelSets(typeLevel);
  if (!sets || sets->empty()) return;
  currentLibrarySets = sets;
  if (_dailyExercisesMode) gm_.Shuffle(*sets);  // the level's own list: its play order changes
}

void PlaySession::OpenDailyExercises() {
  // Tested before the flag is set, so a set that is already open keeps the mode it was started in.
  if (SetSceneBusy()) return;
  _dailyExercisesMode = true;
  gm_.ShowPanel(gm_.mainCanvas, false);
  OpenSetDailyActivitiesMode();
}

void PlaySession::OpenSetDailyActivitiesMode() {
  // The day is stamped when the plan is opened, before any of its sets has been finished.
  gm_._dailyExercisesDoneDate = TodayStamp();
  gm_.ShowPanel(gm_.libraryPanel, false);
  // Plan entries that no scene plays are passed over; they count as played.
  while (gm_.dailyActivitiesDoneIndex >= 0 &&
         gm_.dailyActivitiesDoneIndex < static_cast<int>(gm_.parentAssignedSetIds.size()) &&
         !SceneForSet(
             gm_.parentAssignedSetIds[static_cast<std::size_t>(gm_.dailyActivitiesDoneIndex)])) {
    ++gm_.dailyActivitiesDoneIndex;
  }
  // The plan is used up, empty, or has an index out of range. It is emptied and saved, and the
  // shell must be shown again because OpenDailyExercises switched the canvas off.
  if (gm_.dailyActivitiesDoneIndex < 0 ||
      gm_.dailyActivitiesDoneIndex >= static_cast<int>(gm_.parentAssignedSetIds.size())) {
    ShowShell();
    gm_.parentAssignedSetIds.clear();
    gm_.dailyActivitiesDoneIndex = 0;
    gm_.SaveData();
    _dailyExercisesMode = false;
    gm_.OpenLibraryPanel();
    return;
  }
  if (!OpenSet(gm_.parentAssignedSetIds[static_cast<std::size_t>(gm_.dailyActivitiesDoneIndex)])) {
    ShowShell();
    _dailyExercisesMode = false;
    gm_.OpenLibraryPanel();
  }
}

void PlaySession::ShowShell() {
  gm_.ShowPanel(gm_.MainCamera, true);
  gm_.ShowPanel(gm_.mainCanvas, true);
  gm_.ShowPanel(gm_.eventSystem, true);
}

// Leaving a daily set does not advance dailyActivitiesDoneIndex, so the same set is offered when
// the plan is opened again. The flags are independent and more than one may be true; the first
// match in this chain wins.
void PlaySession::CloseActivitySet(const std::string& sceneName) {
  ShowShell();
  gm_.engine().scenes().Unload(sceneName);
  if (sceneName == openSetScene_) openSetScene_.clear();
  if (_dailyExercisesMode) {
    _dailyExercisesMode = false;
    gm_.OpenLibraryPanel();
  } else if (libraryMode) {
    BackFromLibraryMode();
  } else if (singleSetMode) {
    BackFromSetSingleMode();
  } else if (animalGameOpen) {
    BackFromAnimalGame();
  }
}

void PlaySession::FinishActivitySet(const std::string& sceneName) {
  ShowShell();
  gm_.engine().scenes().Unload(sceneName);
  // This must come before the mode steps below: they call OpenSet, which refuses while
  // openSetScene_ names a scene that is still loaded.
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

// Without a menu panel for currentCategory the library is shown, so there is a screen to return to
// for an empty key too.
void PlaySession::BackFromSetSingleMode() {
  singleSetMode = false;
  if (engine::GameObject* panel = gm_.CategoryPanelOf(currentCategory)) {
    panel->SetActive(true);
  } else {
    gm_.ShowPanel(gm_.libraryPanel, true);
  }
}

void PlaySession::FinishSetSingleMode() { BackFromSetSingleMode(); }

void PlaySession::BackFromLibraryMode() {
  libraryMode = false;
  if (engine::GameObject* panel = gm_.CategoryPanelOf(currentCategory)) {
    panel->SetActive(true);
  } else {
    gm_.ShowPanel(gm_.libraryPanel, true);
  }
}

// Moves on from the set just finished, passing over IDs without a scene. In a level of three sets,
// finishing index 0 when index 1 has no scene opens index 2; finishing index 2 closes the level.
void PlaySession::FinishLibraryMode() {
  ++librarySetIndex;
  while (currentLibrarySets && librarySetIndex < static_cast<int>(currentLibrarySets->size())) {
    const int setId = (*currentLibrarySets)[static_cast<std::size_t>(librarySetIndex)];
    if (SceneForSet(setId) && OpenSet(setId)) return;
    ++librarySetIndex;
  }
  BackFromLibraryMode();
}

void PlaySession::FinishDailyActivitiesMode() {
  ++gm_.dailyActivitiesDoneIndex;
  // Saved before the next set opens, so if the app is closed during that set, the plan resumes
  // there and not at the one already finished.
  gm_.SaveData();
  while (gm_.dailyActivitiesDoneIndex < static_cast<int>(gm_.parentAssignedSetIds.size())) {
    if (OpenSet(gm_.parentAssignedSetIds[static_cast<std::size_t>(gm_.dailyActivitiesDoneIndex)]))
      return;
    ++gm_.dailyActivitiesDoneIndex;  // no scene for this entry: it counts as played
  }
  gm_.parentAssignedSetIds.clear();
  gm_.dailyActivitiesDoneIndex = 0;
  gm_.SaveData();
  _dailyExercisesMode = false;
  gm_.OpenLibraryPanel();
}

void PlaySession::BackFromDailyActivitiesMode() {
  _dailyExercisesMode = false;
  gm_.OpenLibraryPanel();
}

void PlaySession::CloseDailyActivities() { gm_.ShowPanel(gm_.mainCanvas, true); }

engine::Routine PlaySession::MovingToDailyActivities() { co_await engine::Seconds(0.5); }

// --- Progress -----------------------------------------------------------------------------

void PlaySession::OpenAnimalGame(int number) {
  const std::optional<std::string_view> scene = SceneForAnimalGame(number);
  if (!scene) {
    engine::Log::Info("animal game " + std::to_string(number) + " does not exist");
    return;
  }
  if (SetSceneBusy()) return;
  engine::Log::Debug("opening " + std::string(*scene) + " for animal game " +
                     std::to_string(number));
  // Kept so that a failed load can put the earlier set number back.
  const int previousSetNumber = setNumber;
  gm_.ShowPanel(gm_.eventSystem, false);
  setNumber = number;
  animalGameOpen = true;
  openSetScene_ = std::string(*scene);
  auto load = gm_.engine().scenes().LoadAdditive(openSetScene_);
  // Unlike a failed set, a failed game does not go through CloseActivitySet: the level map is
  // still showing, so it is enough to undo the changes made above and switch the event system on
  // again.
  load->OnCompleted([this, name = openSetScene_, previousSetNumber](engine::AsyncOp& op) {
    if (op.succeeded()) {
      // The map goes only once the game is there, so a game that never comes leaves it as is.
      gm_.ShowPanel(gm_.levelPanel, false);
      return;
    }
    engine::Log::Info("animal game scene " + name + " did not load: nothing opens");
    if (openSetScene_ == name) openSetScene_.clear();
    animalGameOpen = false;
    setNumber = previousSetNumber;
    gm_.ShowPanel(gm_.eventSystem, true);
  });
}

void PlaySession::BackFromAnimalGame() {
  animalGameOpen = false;
  gm_.ShowPanel(gm_.levelPanel, true);
}

}  // namespace lumora
