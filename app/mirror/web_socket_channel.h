#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/mirror/mirror_channel.h"

namespace lumora::engine {
class Settings;
}

namespace lumora {

// Where the mirroring channel listens or connects: "host:port", "[v6]:port", or a port alone,
// which means loopback.
struct MirrorEndpoint {
  std::string host;
  uint16_t port = 0;

  static std::optional<MirrorEndpoint> Read(std::string_view address);
};

// The mirroring channel between two devices: a WebSocket over TCP, one listening and the other
// connecting, polled once a frame on the main thread. Each side proves in the handshake that it
// holds the pairing token, which never travels: the connecting side's upgrade request carries
// "Authorization: Lumora-Proof <t> <proof>" (t its Unix clock, the proof over t, ":" and its
// Sec-WebSocket-Key), and the listener's 101 reply carries "Lumora-Proof: <proof>" over its
// Sec-WebSocket-Accept. One mirroring message is one text frame. The channel is not encrypted.
// A listener keeps a few handshakes waiting at once and lets a new connection replace the
// oldest of them, and it ends one that has not sent its request line within a second, so that
// slow or idle connections cannot keep the real device out; refused handshakes are counted in
// one warning a second at most.
class WebSocketChannel : public MirrorChannel {
 public:
  enum class Role { kListen, kConnect };

  // What arrives: whole texts in order, and the two host calls binary frames carry.
  struct Receivers {
    std::function<void(const std::string&)> text;
    std::function<void(const std::string&)> whiteboardSessionId;
    std::function<void(const std::string&)> value;
  };

  // The shortest pairing token mirroring accepts.
  static constexpr std::size_t kMinTokenLength = 32;
  // At most this many received texts are delivered per poll.
  static constexpr int kDeliveredPerPoll = 64;

  // The channel the settings ask for, or nullptr with one warning when mirroring is off: no
  // role, address or token, an address that cannot be read, a token under kMinTokenLength
  // characters, or a token read from a settings file that others may read.
  static std::unique_ptr<WebSocketChannel> FromSettings(const engine::Settings& settings,
                                                        Receivers receivers);

  // Starts listening, or the first connection attempt. A listener that cannot bind logs why
  // and never has a peer.
  WebSocketChannel(Role role, MirrorEndpoint endpoint, std::string token, Receivers receivers);
  // Closes an open connection with 1000 (normal), waiting briefly for the peer's reply.
  ~WebSocketChannel() override;

  WebSocketChannel(const WebSocketChannel&) = delete;
  WebSocketChannel& operator=(const WebSocketChannel&) = delete;

  // Sends one text as one frame; dropped, never queued, while no peer is connected.
  void Send(const std::string& text) override;
  // Runs what the network has ready, then delivers up to kDeliveredPerPoll received texts.
  void Poll();

  // The port listened on (the chosen one after port 0); 0 when not listening.
  uint16_t listeningPort() const;
  // Whether a peer has proved itself and the connection is open.
  bool connected() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace lumora
