/*
 * Slides a back button in on showing and runs delayed actions in a routine: HandOver slides the
 * button out and passes on to Later, which starts After.
 */
#include "app/caregiver/back_button_screen.h"

#include "app/core/services.h"
#include "app/motion/moving_ui.h"
#include "engine/core/game_object.h"

namespace lumora {

void BackButtonScreen::OnEnable() {
  ScreenComponent::OnEnable();
  MoveInUI();
}

void BackButtonScreen::MoveInUI() {
  if (auto* m = buttonBack ? buttonBack->Get<MovingUI>() : nullptr) m->MoveIn(0.25f);
}

void BackButtonScreen::MoveOutUI() {
  if (auto* m = buttonBack ? buttonBack->Get<MovingUI>() : nullptr) m->MoveOut(0.25f);
}

engine::Routine BackButtonScreen::After(double seconds,
                                        std::function<void(const Services&)> action) {
  co_await engine::Seconds(seconds);
  // Tested after the wait, because the controller may have gone meanwhile; the action is then
  // dropped.
  if (_services.controller) action(_services);
}

void BackButtonScreen::HandOver(double seconds, std::function<void(const Services&)> action) {
  MoveOutUI();
  Later(seconds, std::move(action));
}

void BackButtonScreen::Later(double seconds, std::function<void(const Services&)> action) {
  StartRoutine(After(seconds, std::move(action)));
}

}  // namespace lumora
