// A handshake's upgrade request read as it comes, and a refused one answered.

#include <algorithm>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <string_view>

#include "app/mirror/web_socket_channel_impl.h"

namespace lumora {

using namespace channel_net;

void WebSocketChannel::Impl::ReadRequest(const std::shared_ptr<Pending>& p) {
  // The buffer cannot grow past kMaxRequest, and prepare throws when asked for more. With 7000
  // bytes held, at most 1192 more are read.
  const std::size_t room = std::min<std::size_t>(kMaxRequest - p->buffer.size(), 2048);
  p->stream.socket().async_read_some(p->buffer.prepare(room), [this, p](ErrorCode ec,
                                                                        std::size_t n) {
    if (Aborted(ec) || stopping) return;
    if (ec) {  // the other side left
      Forget(p);
      return;
    }
    p->buffer.commit(n);
    const std::string_view got(static_cast<const char*>(p->buffer.data().data()), p->buffer.size());
    // The whole buffer is searched, since the two line-end characters may arrive in separate
    // reads.
    p->requestLine = p->requestLine || got.find("\r\n") != std::string_view::npos;
    ErrorCode parsed;
    p->buffer.consume(p->parser.put(p->buffer.data(), parsed));
    // An incomplete header stays in the buffer and the next read adds to it. Once the buffer is
    // full there is no room to go on, and the request counts as malformed.
    if (parsed == http::error::need_more && p->buffer.size() < kMaxRequest) {
      ReadRequest(p);
    } else if (parsed || !p->parser.is_header_done()) {
      End(p, Refusal::kMalformed);
    } else if (Forget(p)) {
      OnRequest(p);
    }
  });
}

void WebSocketChannel::Impl::Refuse(const std::shared_ptr<Pending>& pending, http::status status,
                                    Refusal why) {
  refusals.Count(why, std::chrono::steady_clock::now());
  pending->stream.expires_after(kRefusalWriteTime);
  auto reply = std::make_shared<http::response<http::string_body>>(status, 11);
  reply->set(http::field::connection, "close");
  reply->body() = std::string(http::obsolete_reason(status)) + "\n";
  reply->prepare_payload();
  // The handler holds both pointers: the reply must outlive the write, and the connection no
  // longer has a slot that keeps it alive.
  http::async_write(pending->stream, *reply, [pending, reply](ErrorCode, std::size_t) {
    ErrorCode ignored;
    pending->stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
    pending->stream.close();
  });
}

}  // namespace lumora
