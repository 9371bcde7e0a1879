// An open connection on either side: texts written, connections ended and closed.

#include "app/mirror/web_socket_channel_impl.h"
#include "engine/core/log.h"

namespace lumora {

using namespace channel_net;
using engine::Log;

void WebSocketChannel::Impl::Configure(Peer& p, std::chrono::seconds handshake) {
  websocket::stream_base::timeout timeout{};
  timeout.handshake_timeout = handshake;
  // No idle limit applies during the upgrade; Opened replaces these settings with Beast's
  // suggested ones for its side.
  timeout.idle_timeout = websocket::stream_base::none();
  timeout.keep_alive_pings = false;
  p.ws.set_option(timeout);
  p.ws.read_message_max(kMaxMessage);
  p.ws.auto_fragment(false);
}

void WebSocketChannel::Impl::Opened(const std::shared_ptr<Peer>& p, beast::role_type side) {
  // The connection may have been dropped while its handshake was finishing, and must not be opened
  // then.
  if (p != peer) return;
  p->ws.set_option(websocket::stream_base::timeout::suggested(side));
  p->open = true;
  outageLogged = false;
  retryDelay = kFirstRetry;
  Log::Info("mirroring: the other device is connected");
  Read(p);
  if (!p->out.empty() && !p->writing) Write(p);
}

// Beast allows one write at a time, so callers check writing first and the handler goes on with
// the next text. The buffer only points into out.front(), which must stay in place until the write
// is done; adding at the back of a deque does not move it.
void WebSocketChannel::Impl::Write(const std::shared_ptr<Peer>& p) {
  p->writing = true;
  p->ws.text(true);
  p->ws.async_write(net::buffer(p->out.front()), [this, p](ErrorCode ec, std::size_t) {
    if (ec) {
      Dropped(p, ec);
      return;
    }
    p->unwritten -= p->out.front().size();
    p->out.pop_front();
    p->writing = false;
    if (!p->out.empty()) Write(p);
  });
}

void WebSocketChannel::Impl::Send(const std::string& text) {
  if (!peer || !peer->open) {
    if (!outageLogged) {
      Log::Info("mirroring: no device is connected; texts are dropped until one is");
      outageLogged = true;
    }
    return;
  }
  // Drop leads to Dropped, which resets peer; this copy keeps the connection alive until Send
  // returns.
  const auto p = peer;
  p->unwritten += text.size();
  // The sum includes the text being written. With 250 KiB queued, a further 10 KiB goes over 256
  // KiB, and the connection ends without that text being queued.
  if (p->unwritten > kMaxUnwritten) {
    Log::Warning("mirroring: the other device reads too slowly; the connection is dropped");
    Drop(p);
    return;
  }
  p->out.push_back(text);
  if (!p->writing) Write(p);
}

void WebSocketChannel::Impl::Drop(const std::shared_ptr<Peer>& p) {
  ErrorCode ignored;
  beast::get_lowest_layer(p->ws).socket().close(ignored);
  Dropped(p, net::error::connection_aborted);
}

void WebSocketChannel::Impl::Close(const std::shared_ptr<Peer>& p) {
  p->open = false;
  p->ws.async_close(websocket::close_code::policy_error, [p](ErrorCode) {});
  Dropped(p, net::error::connection_refused);
}

void WebSocketChannel::Impl::Dropped(const std::shared_ptr<Peer>& p, const ErrorCode& ec) {
  // Closing a socket fails its outstanding read and write, and their handlers come here too.
  // Without this check a late one would reset a newer connection.
  if (p != peer) return;
  const bool wasOpen = p->open;
  p->open = false;
  peer.reset();
  if (stopping) return;
  if (wasOpen) Log::Info("mirroring: the other device left (" + ec.message() + ")");
  ScheduleRetry();
}

void WebSocketChannel::Impl::Stop() {
  // Set first, because handlers that still run in run_for below must neither retry nor accept.
  stopping = true;
  ErrorCode ignored;
  retryTimer.cancel();
  acceptRetry.cancel();
  resolver.cancel();
  if (acceptor) acceptor->close(ignored);
  if (peer && peer->open) {
    // A stopped io_context returns from run_for at once, so it is restarted to let the close frame
    // go out. The wait ends when the close completes, or after kCloseWait.
    if (ioc.stopped()) ioc.restart();
    peer->ws.async_close(websocket::close_code::normal, [this](ErrorCode) { ioc.stop(); });
    ioc.run_for(kCloseWait);
  }
}

}  // namespace lumora
