/*
 * Fires an event by looking up each operation by name at call time: the target's components fill a
 * method table through Bind, and the first entry that accepts the argument is called.
 */
#include "engine/core/scene_event.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace lumora::engine {

void SceneEvent::Invoke() const {
  // Copies: a handler may change the event it was called from.
  const std::vector<Binding> bindings = bindings_;
  const auto listeners = listeners_;
  for (const Binding& b : bindings) {
    if (!b.target || b.target->destroyed()) {
      Log::Warning("binding to '" + b.operation + "' has no target");
      continue;
    }
    bool called = false;
    for (std::size_t i = 0; i < b.target->components().size() && !called; ++i) {
      Methods m;
      b.target->components()[i]->Bind(m);
      // An entry that rejects the argument's kind does not end the search; a later component may
      // still take the call.
      if (const Methods::Entry* e = m.Find(b.operation)) {
        if (Methods::Accepts(e->argKind, b.arg)) {
          e->call(b.arg);
          called = true;
        }
      }
    }
    if (!called) Log::Warning(b.target->Path() + " has no operation " + b.operation);
  }
  for (const auto& l : listeners) l();
}

}  // namespace lumora::engine
