// A whole upgrade request: its proof checked, and the WebSocket accepted.

#include <string_view>

#include "app/mirror/pairing_proof.h"
#include "app/mirror/web_socket_channel_impl.h"

namespace lumora {

using namespace channel_net;

bool WebSocketChannel::Impl::ProofChecks(const http::request<http::empty_body>& request,
                                         const std::string& key) {
  const auto value = request[http::field::authorization];
  const auto claim = PairingProof::ReadAuthorization(std::string_view(value.data(), value.size()));
  if (!claim || key.empty()) return false;
  const int64_t now = UnixNow();
  // The limit applies both ways: a claim dated 300 s ago passes, one dated 301 s ago does not.
  if (claim->unixSeconds > now + kClockSkewSeconds ||
      claim->unixSeconds < now - kClockSkewSeconds) {
    return false;
  }
  if (!PairingProof::Checks(token, PairingProof::ClientMessage(claim->unixSeconds, key),
                            claim->proof)) {
    return false;
  }
  // Keys must be remembered for at least twice the clock skew. A key accepted at 1000 with a claim
  // dated 1300 would pass the time check until 1600, and it is forgotten from 1601 on.
  std::erase_if(acceptedKeys,
                [now](const auto& entry) { return entry.second < now - kKeyMemorySeconds; });
  return acceptedKeys.count(key) == 0;  // a replayed handshake
}

void WebSocketChannel::Impl::OnRequest(const std::shared_ptr<Pending>& pending) {
  const auto& request = pending->parser.get();
  const std::string key(request[http::field::sec_websocket_key]);
  if (!ProofChecks(request, key)) {
    Refuse(pending, http::status::unauthorized, Refusal::kNoProof);
    return;
  }
  // Tested after the proof, so a request without one gets the same answer whether or not a device
  // is connected.
  if (peer) {
    Refuse(pending, http::status::conflict, Refusal::kBusy);
    return;
  }
  // Remembered only now, so a request refused as busy does not use up its key.
  acceptedKeys[key] = UnixNow();
  auto p = std::make_shared<Peer>(std::move(pending->stream));
  // The place is taken before the upgrade finishes; a second device asking meanwhile gets the
  // conflict reply. If the upgrade fails, Dropped frees it.
  peer = p;
  Configure(*p, std::chrono::duration_cast<std::chrono::seconds>(kHandshakeTime));
  p->ws.set_option(
      websocket::stream_base::decorator([token = token](websocket::response_type& reply) {
        // Runs once the reply holds its Sec-WebSocket-Accept, the value the connecting side checks
        // this proof against in Handshake.
        reply.set(kProofField,
                  PairingProof::Of(token, std::string(reply[http::field::sec_websocket_accept])));
      }));
  p->ws.async_accept(request, [this, p](ErrorCode ec) {
    if (ec) {
      Dropped(p, ec);
      return;
    }
    Opened(p, beast::role_type::server);
  });
}

}  // namespace lumora
