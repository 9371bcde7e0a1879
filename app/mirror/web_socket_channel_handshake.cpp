// The connecting side's upgrade: its request carries the proof, and the listener's reply must
// carry one back.

#include "app/mirror/pairing_proof.h"
#include "app/mirror/web_socket_channel_impl.h"
#include "engine/core/log.h"

namespace lumora {

using namespace channel_net;
using engine::Log;

void WebSocketChannel::Impl::Handshake(const std::shared_ptr<Peer>& p) {
  // The WebSocket stream keeps its own time limits, set in Configure. The TCP stream's limit from
  // Connect must be off, or it would still fire during the upgrade.
  beast::get_lowest_layer(p->ws).expires_never();
  Configure(*p, std::chrono::duration_cast<std::chrono::seconds>(kHandshakeTime));
  p->ws.set_option(
      websocket::stream_base::decorator([token = token](websocket::request_type& request) {
        // Beast calls this once the request holds its random Sec-WebSocket-Key, so the proof is
        // tied to this one handshake.
        request.set(http::field::authorization,
                    PairingProof::AuthorizationValue(
                        token, UnixNow(), std::string(request[http::field::sec_websocket_key])));
      }));
  const std::string host = endpoint.host + ":" + std::to_string(endpoint.port);
  p->ws.async_handshake(p->reply, host, "/", [this, p](ErrorCode ec) {
    if (ec) {
      Dropped(p, ec);
      return;
    }
    const auto proof = p->reply[kProofField];
    // The listener computes its proof over the same Sec-WebSocket-Accept value, which the
    // WebSocket standard derives from this request's key. A proof from another handshake therefore
    // does not fit.
    if (!PairingProof::Checks(token, std::string(p->reply[http::field::sec_websocket_accept]),
                              std::string(proof))) {
      Log::Warning("mirroring: the listening device did not prove the pairing token; closed");
      Close(p);
      return;
    }
    Opened(p, beast::role_type::client);
  });
}

}  // namespace lumora
