/*
 * Steps a drag round each frame and lays out its pictures: BeginDisplay resets the round and
 * shuffles the places, and PlaceAndLoad puts an object on one before loading its picture.
 */
#include "app/activities/drag/drag_activity.h"

#include "engine/core/game_object.h"

namespace lumora {

void DragActivity::Update() {
  if (!_gameManager) return;
  // Nothing is picked, carried, let go or won while the instruction panel is open.
  if (InputOpen()) {
    drag.Step();
    // BeginWin is asked only when AllPlaced holds, so the order of the two tests matters.
    if (AllPlaced() && round.BeginWin()) {
      ClearPlaced();
      StartRoutine(ActivityWin());
    }
  }
  FinishFrame();
}

void DragActivity::BeginDisplay(std::vector<engine::Vec3>& startPlaces) {
  StartRoutine(TransitionFade());
  round.BeginShow();
  ClearPlaced();
  drag.Reset();
  // Reorders the caller's own list, so a fixed index given to PlaceAt afterwards yields a random
  // place.
  ParentSet::Shuffle(startPlaces);
}

void DragActivity::PlaceAt(engine::GameObject* go, const std::vector<engine::Vec3>& places,
                           int index) {
  if (!go || index < 0 || index >= static_cast<int>(places.size())) return;
  go->transform().SetPosition(places[static_cast<std::size_t>(index)]);
}

engine::Routine DragActivity::LoadOnto(engine::GameObject* go, const std::string& key,
                                       std::optional<float> scale) {
  bool loaded = false;
  co_await LoadPicture(go, key, &loaded);
  // The factor multiplies the current scale: 0.5 on a scale of 2 gives 1.
  if (loaded && go && scale) go->transform().SetLocalScale(go->transform().localScale() * *scale);
}

// The key is held by reference, so it must outlive the load.
engine::Routine DragActivity::PlaceAndLoad(engine::GameObject* go,
                                           const std::vector<engine::Vec3>& places, int index,
                                           const std::string& key, std::optional<float> scale) {
  PlaceAt(go, places, index);
  co_await LoadOnto(go, key, scale);
}

}  // namespace lumora
