/*
 * Gives both prompts their button bindings and a per-frame step in the shared base, while each
 * prompt decides through navigation what its two buttons reach. The cheetah's idle frames come
 * from the media service, and the back key takes the same path as the close button.
 */
#include "app/caregiver/add_daily_popups.h"

#include "app/core/media_speech.h"
#include "app/core/panel_navigation.h"
#include "app/core/services.h"
#include "engine/main/engine.h"

namespace lumora {

void PromptPopup::Bind(engine::Methods& m) {
  m.Add("Close", [this] { Close(); });
  m.Add("Action", [this] { Action(); });
}

void PromptPopup::Update() {
  // Without services or idle frames the whole step is skipped, the back key included.
  if (!_services.controller || _services.media->cheetahIdleAnimation.empty()) return;
  animator.Step(_services.media->cheetahIdleAnimation, engine().time().deltaTime);
  if (BackPressed()) Close();
}

void AddDailyActivitiesPopupManager::Close() {
  if (_services.controller) _services.navigation->CloseAddDailyActivitiesPopupPanel();
}

void AddDailyActivitiesPopupManager::Action() {
  if (!_services.controller) return;
  _services.navigation->CloseAddDailyActivitiesPopupPanel();
  _services.navigation->OpenAssignDailyActivitiesPanel();
}

void AddDailyLessonsPopupManager::Close() {
  if (_services.controller) _services.navigation->CloseAddDailyLessonsPopupPanel();
}

void AddDailyLessonsPopupManager::Action() {
  if (!_services.controller) return;
  // The prompt closes before the next panel is asked for.
  Close();
  _services.navigation->ActionAssignDailyLessonsPopupPanel("AssignDailyLessons");
}

}  // namespace lumora
