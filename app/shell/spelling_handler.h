#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/component.h"

namespace lumora {

class ParentSet;

// Receives the looping events of an animation of the first spellings scene and logs them.
class SpellingHandler : public engine::Component {
 public:
  ParentSet* spellingsBasicSet1To20 = nullptr;  // that scene's controller; not read
  std::vector<engine::SpritePtr> animationSprites_a;
  std::vector<engine::SpritePtr> animationSprites_b;

  void Describe(engine::Fields& f) override;

  // The animation looped for the first time, and again: a debug line each.
  void SpellingsBasicSet1To20OnAnimationLoopedFirstTime(engine::Component* sender, int loop);
  void SpellingsBasicSet1To20OnAnimationLooped(engine::Component* sender, int loop);
};

}  // namespace lumora
