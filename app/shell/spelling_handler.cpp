/*
 * Exposes three fields to the field description and answers two animation events with fixed debug
 * lines.
 */
#include "app/shell/spelling_handler.h"

#include "app/activities/common/parent_set.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace lumora {

void SpellingHandler::Describe(engine::Fields& f) {
  f.Field("spellingsBasicSet1To20", spellingsBasicSet1To20)
      .Field("animationSprites_a", animationSprites_a)
      .Field("animationSprites_b", animationSprites_b);
}

// The sender and loop number are ignored; the parameters are there to fit the event's signature.
void SpellingHandler::SpellingsBasicSet1To20OnAnimationLoopedFirstTime(engine::Component*, int) {
  engine::Log::Debug("spellings animation looped for the first time");
}

void SpellingHandler::SpellingsBasicSet1To20OnAnimationLooped(engine::Component*, int) {
  engine::Log::Debug("spellings animation looped");
}

}  // namespace lumora
