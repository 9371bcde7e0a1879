/*
 * Slides the menu button in and refreshes the daily tile whenever the home screen shows. The
 * opening buttons slide it out again and leave the real step to a routine, which checks after its
 * wait that the controller is still there before it calls navigation or play. What a press on the
 * daily tile does is settled by DailyTiles.
 */
#include "app/shell/home_manager.h"

#include "app/core/panel_navigation.h"
#include "app/core/play_session.h"
#include "app/core/progress.h"
#include "app/core/services.h"
#include "app/motion/moving_ui.h"
#include "app/shell/daily_tiles.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"

namespace lumora {

void HomeManager::Describe(engine::Fields& f) {
  f.Field("buttonMenu", buttonMenu)
      .Field("dailyActivities", dailyActivities)
      .Field("dailyActivitiesLoading", dailyActivitiesLoading)
      .Field("library", library)
      .Field("parentCorner", parentCorner);
}

void HomeManager::Bind(engine::Methods& m) {
  m.Add("OpenLibrary", [this] { OpenLibrary(); });
  m.Add("OpenParentsCorner", [this] { OpenParentsCorner(); });
  m.Add("OpenMenu", [this] { OpenMenu(); });
  m.Add("OpenDailyActivities", [this] { OpenDailyActivities(); });
  m.Add("AssignTodayActivities", [this] { AssignTodayActivities(); });
}

void HomeManager::OnEnable() {
  ScreenComponent::OnEnable();
  MoveInUI();
  InitDailyTile();
}

void HomeManager::Update() {
  // Home quits the app, but only when it is the screen on top.
  if (BackPressed()) engine().Quit();
}

// ExercisesOpen may draw a new plan, so merely showing the home screen can change the stored
// progress.
void HomeManager::InitDailyTile() {
  if (!_services.controller) return;
  if (dailyActivitiesLoading) dailyActivitiesLoading->SetActive(true);
  DailyTiles::Grey(dailyActivities, DailyTiles::ExercisesOpen(_services));
  if (dailyActivitiesLoading) dailyActivitiesLoading->SetActive(false);
}

void HomeManager::MoveInUI() {
  if (!buttonMenu) return;
  if (auto* m = buttonMenu->Get<MovingUI>()) m->MoveIn(0.25f);
}

void HomeManager::MoveOutUI() {
  if (!buttonMenu) return;
  if (auto* m = buttonMenu->Get<MovingUI>()) m->MoveOut(0.25f);
}

// The services are handed to the action only after the wait, so the callers' lambdas capture
// nothing that could go stale in the meantime.
engine::Routine HomeManager::After(double seconds, std::function<void(const Services&)> action) {
  co_await engine::Seconds(seconds);
  if (_services.controller) action(_services);
}

void HomeManager::OpenLibrary() {
  MoveOutUI();
  StartRoutine(After(0.25, [](const Services& g) { g.navigation->OpenLibrary(); }));
}

void HomeManager::OpenParentsCorner() {
  MoveOutUI();
  StartRoutine(After(0.25, [](const Services& g) { g.navigation->OpenParentsCorner(); }));
}

void HomeManager::OpenMenu() {
  MoveOutUI();
  StartRoutine(After(0.25, [](const Services& g) { g.navigation->OpenMenu(); }));
}

// Only the pointer is kept across the wait, so key must outlive it; the keys from DailyTiles are
// string literals, which last for the whole program.
engine::Routine HomeManager::DailyPopupLater(const char* key) {
  co_await engine::Seconds(0.25);
  if (!_services.controller) co_return;
  _services.navigation->_assignDailyExercisesPopupInfo = key;
  _services.navigation->OpenAssignDailyExercisesPopupPanel();
}

void HomeManager::OpenDailyActivities() {
  MoveOutUI();
  if (!_services.controller) return;
  // The choice is made at the press, not after the wait. With an empty plan and assignedTimeIndex
  // at -1 the key is "AssignDailyExercises" and the popup comes up; a null key means there is a
  // plan, and play starts.
  if (const char* key = DailyTiles::ExercisesPressKey(_services)) {
    StartRoutine(DailyPopupLater(key));
  } else {
    StartRoutine(After(0.25, [](const Services& g) { g.play->OpenDailyExercises(); }));
  }
}

// Asks for the draw at once, without a slide or a wait, and tests neither today's stamp nor an
// existing plan first.
void HomeManager::AssignTodayActivities() {
  if (_services.controller) _services.progress->AssignDailyExercises();
}

}  // namespace lumora
