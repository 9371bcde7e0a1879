/*
 * Registers each event system with the dispatcher from Awake to OnDestroy and asks it whether a
 * scene listens; without a dispatcher, no scene does.
 */
#include "engine/ui/event_system.h"

#include "engine/core/scene.h"
#include "engine/main/engine.h"
#include "engine/ui/ui_event_dispatcher.h"

namespace lumora::engine {

bool EventSystem::ListeningIn(const Scene& scene) {
  UiEventDispatcher* d = scene.engine().findService<UiEventDispatcher>();
  return d && d->Listening(scene);
}

void EventSystem::Awake() { engine().service<UiEventDispatcher>().Register(this); }

void EventSystem::OnDestroy() {
  if (UiEventDispatcher* d = engine().findService<UiEventDispatcher>()) d->Unregister(this);
}

}  // namespace lumora::engine
