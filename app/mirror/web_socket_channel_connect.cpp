// Connecting: the address resolved and the connection made, again after a while when the
// connection fails or ends.

#include <algorithm>

#include "app/mirror/web_socket_channel_impl.h"

namespace lumora {

using namespace channel_net;

// The new Peer becomes the current one before resolving starts, so a failure at any step passes
// Dropped's check against peer and leads to a retry.
void WebSocketChannel::Impl::Connect() {
  if (stopping) return;
  auto p = std::make_shared<Peer>(beast::tcp_stream(ioc));
  peer = p;
  resolver.async_resolve(endpoint.host, std::to_string(endpoint.port),
                         [this, p](ErrorCode ec, const tcp::resolver::results_type& results) {
                           if (ec) {
                             Dropped(p, ec);
                             return;
                           }
                           // This limit covers the connection attempt, not the resolving before
                           // it; Handshake removes it again.
                           beast::get_lowest_layer(p->ws).expires_after(kHandshakeTime);
                           beast::get_lowest_layer(p->ws).async_connect(
                               results, [this, p](ErrorCode e, const tcp::endpoint&) {
                                 if (e) {
                                   Dropped(p, e);
                                   return;
                                 }
                                 Handshake(p);
                               });
                         });
}

void WebSocketChannel::Impl::ScheduleRetry() {
  // Dropped calls this in either role, but a listener just waits for the next request.
  if (stopping || role != Role::kConnect) return;
  retryTimer.expires_after(retryDelay);
  // The waits grow as 0.5, 1, 2, 4 and 8 s, then stay at 8 s until Opened sets the first one
  // again.
  retryDelay = std::min<std::chrono::steady_clock::duration>(retryDelay * 2, kLongestRetry);
  retryTimer.async_wait([this](ErrorCode ec) {
    if (!ec) Connect();
  });
}

}  // namespace lumora
