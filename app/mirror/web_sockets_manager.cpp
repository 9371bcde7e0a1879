#include "app/mirror/web_sockets_manager.h"

namespace lumora {

WebSocketsManager::WebSocketsManager() : channel_(std::make_unique<MemoryChannel>()) {}

void WebSocketsManager::SendThisMessage(const std::string& text) { channel_->Send(text); }

}  // namespace lumora
