#pragma once

#include <memory>
#include <string>

#include "app/mirror/mirror_channel.h"
#include "engine/core/component.h"

namespace lumora {

// The mirroring component of the main scene: hands each mirroring text to the channel and
// keeps the last state text.
class WebSocketsManager : public engine::Component {
 public:
  WebSocketsManager();

  // Sends one mirroring text.
  void SendThisMessage(const std::string& text);

  // The last "_State:" text announced.
  std::string _state;

  MirrorChannel& channel() { return *channel_; }
  // The in-memory channel when no other is in use (tests read it).
  MemoryChannel* memoryChannel() { return dynamic_cast<MemoryChannel*>(channel_.get()); }

 private:
  std::unique_ptr<MirrorChannel> channel_;
};

}  // namespace lumora
