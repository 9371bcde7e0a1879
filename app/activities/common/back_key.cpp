/*
 * Picks one receiver for a back press and gives the same verdict to whoever asks in that frame.
 * TakenBy decides through Topmost on the first ask and keeps the result; Topmost prefers the
 * ParentSet of a live scene and otherwise compares the draw keys of the enabled listeners.
 */
#include "app/activities/common/back_key.h"

#include <algorithm>

#include "app/activities/common/parent_set.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"

namespace lumora {

namespace {
// Sibling indices from the scene's root down: a later key is drawn later (on top).
std::vector<std::size_t> DrawKey(const engine::GameObject& go) {
  // A key {1, 2} beats both {1}, its parent, and {0, 9}: vectors compare element by element, and a
  // longer one wins over its own prefix.
  std::vector<std::size_t> key;
  for (const engine::GameObject* at = &go; at; at = at->parent()) key.push_back(at->SiblingIndex());
  std::reverse(key.begin(), key.end());
  return key;
}
}  // namespace

void BackKey::Listen(engine::Component* receiver) {
  if (std::find(listeners_.begin(), listeners_.end(), receiver) == listeners_.end()) {
    listeners_.push_back(receiver);
  }
}

void BackKey::StopListening(engine::Component* receiver) { std::erase(listeners_, receiver); }

const engine::Component* BackKey::Topmost() {
  // An activity or lesson scene above the main scene takes the key.
  const auto& scenes = engine_.scenes().scenes();
  // Walked from the back, so with several live scenes the last in the list wins.
  for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) {
    if (!(*it)->live()) continue;
    if (ParentSet* set = (*it)->FindFirst<ParentSet>()) return set;
  }
  const engine::Component* top = nullptr;
  std::vector<std::size_t> topKey;
  for (engine::Component* c : listeners_) {
    if (!c->isActiveAndEnabled()) continue;
    std::vector<std::size_t> key = DrawKey(c->gameObject());
    if (!top || key > topKey) {
      top = c;
      topKey = std::move(key);
    }
  }
  return top;
}

bool BackKey::TakenBy(const engine::Component& receiver) {
  if (!engine_.input().backWentDown()) return false;
  // The choice is held for the whole frame, because the receiver that reacts may stop listening at
  // once, and a fresh search would then hand the same press to the one below it.
  if (decidedFrame_ != engine_.time().frameCount) {
    decidedFrame_ = engine_.time().frameCount;
    decided_ = Topmost();
  }
  return decided_ == &receiver;
}

}  // namespace lumora
