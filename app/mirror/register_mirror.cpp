/*
 * Registers the two mirroring component types with the component registry under their string
 * names.
 */
#include "app/mirror/web_sockets_manager.h"
#include "app/registration.h"

namespace lumora {

void RegisterMirrorComponents(engine::ComponentRegistry& registry) {
  registry.Register<WebSocketsManager>("WebSocketsManager");
  registry.Register<SendToWebSocket>("SendToWebSocket");
}

}  // namespace lumora
