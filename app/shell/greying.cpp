/*
 * Walks down from the object through all its descendants and sets the flag on each Graphic; a null
 * object is ignored.
 */
#include "app/shell/greying.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace lumora {

void SetGreyed(engine::GameObject* go, bool greyed) {
  if (!go) return;
  for (const auto& c : go->components()) {
    if (auto* g = dynamic_cast<engine::Graphic*>(c.get())) g->greyed = greyed;
  }
  for (const auto& child : go->children()) SetGreyed(child.get(), greyed);
}

}  // namespace lumora
