/*
 * Judges an answer by the activity's phase and by the object it was given on, then runs its effect
 * and mirrors it. Answer asks Takes, which combines the scene's leaving flag, the object's
 * collider and the phase; what passes is applied and, if local, sent through the scene's host.
 */
#include "app/activities/common/activity_round.h"

#include <utility>

#include "app/activities/common/activity_host.h"
#include "app/activities/common/parent_set.h"
#include "engine/core/game_object.h"
#include "engine/world2d/box_collider_2d.h"

namespace lumora {

ActivityRound::ActivityRound(ParentSet& scene, std::string className)
    : scene_(scene), className_(std::move(className)) {}

// The phase itself is the guard: a second call finds kWinning and returns false, so a caller that
// celebrates only on true does so once.
bool ActivityRound::BeginWin() {
  if (phase_ != Phase::kWaiting) return false;
  phase_ = Phase::kWinning;
  return true;
}

bool ActivityRound::ObjectTakesAnswers(const engine::GameObject* object) const {
  if (!object || !object->activeInHierarchy()) return false;
  const auto* collider = object->Get<engine::BoxCollider2D>();
  return collider && collider->enabled();
}

bool ActivityRound::Takes(Origin origin, bool right, const engine::GameObject* object) const {
  if (scene_.leaving() || !ObjectTakesAnswers(object)) return false;
  if (phase_ == Phase::kWaiting) return true;
  // Reached while showing or winning; a wrong local tap during the win is the one case that
  // passes.
  return origin == Origin::kLocal && !right && wrongDuringWin && phase_ == Phase::kWinning;
}

bool ActivityRound::Answer(Origin origin, bool right, const engine::GameObject* object,
                           std::string_view action, const std::function<void()>& apply) {
  if (!Takes(origin, right, object)) return false;
  // The phase was checked before this call, so an effect that calls BeginWin does not stop its own
  // answer from being sent.
  if (apply) apply();
  if (origin == Origin::kLocal) Send(action);
  return true;
}

void ActivityRound::Send(std::string_view action) const {
  if (!sendsTexts || !scene_._gameManager) return;
  scene_._gameManager->SendPlayingText(className_, action);
}

void ActivityRound::SendPoint(std::string_view lineAction, engine::Vec3 point) const {
  if (!sendsTexts || !scene_._gameManager) return;
  scene_._gameManager->SendCoordinateText(className_, lineAction, point);
}

}  // namespace lumora
