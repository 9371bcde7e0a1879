/*
 * Looks a bound operation up by letting the target's components list their methods in turn; the
 * first component with that name decides.
 */
#include "engine/ui/value_event.h"

#include "engine/core/game_object.h"

namespace lumora::engine {

Methods::ArgKind BoundOperationKind(const SceneEvent::Binding& b) {
  if (!b.target || b.target->destroyed()) return Methods::ArgKind::kNone;
  for (const auto& c : b.target->components()) {
    Methods m;
    c->Bind(m);
    if (const Methods::Entry* e = m.Find(b.operation)) return e->argKind;
  }
  return Methods::ArgKind::kNone;
}

}  // namespace lumora::engine
