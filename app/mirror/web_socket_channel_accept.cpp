// Listening: connections taken into handshake slots, and slow or surplus ones ended.

#include <algorithm>
#include <boost/asio/socket_base.hpp>
#include <string_view>
#include <vector>

#include "app/mirror/web_socket_channel_impl.h"
#include "engine/core/log.h"

namespace lumora {

using namespace channel_net;
using engine::Log;

// Both ways of ending a handshake count here: End, which closes it unanswered, and Refuse, which
// answers it first. The count stays when Report keeps silent, so a later call still includes it.
void RefusalReport::Count(Refusal why, std::chrono::steady_clock::time_point now) {
  ++counts_[static_cast<std::size_t>(why)];
  Report(now);
}

void RefusalReport::Report(std::chrono::steady_clock::time_point now) {
  int total = 0;
  for (int n : counts_) total += n;
  // The first refusal is reported at once, because reported_ is still false. After a warning at 0
  // s, refusals at 0.3 s and 0.6 s only add to the counts, and the first call from 1 s on reports
  // both together.
  if (total == 0 || (reported_ && now - last_ < kRefusalReportEvery)) return;
  // The texts are indexed by Refusal's values, so a new reason needs its text at the same
  // position, before kCount.
  static constexpr const char* kWhy[] = {"replaced by newer connections", "too slow", "malformed",
                                         "without the pairing token's proof",
                                         "while a device is connected"};
  std::string reasons;
  for (std::size_t i = 0; i < counts_.size(); ++i) {
    if (counts_[i] == 0) continue;
    if (!reasons.empty()) reasons += ", ";
    reasons += std::to_string(counts_[i]) + " " + kWhy[i];
  }
  Log::Warning("mirroring: " + std::to_string(total) +
               (total == 1 ? " handshake refused (" : " handshakes refused (") + reasons + ")");
  counts_.fill(0);
  last_ = now;
  reported_ = true;
}

void WebSocketChannel::Impl::Listen() {
  ErrorCode ec;
  const auto address = net::ip::make_address(endpoint.host, ec);
  if (ec) {
    Log::Error("mirroring: cannot listen on \"" + endpoint.host + "\": not an IP address");
    return;
  }
  tcp::endpoint at(address, endpoint.port);
  acceptor.emplace(ioc);
  acceptor->open(at.protocol(), ec);
  // Each step runs only if the ones before it succeeded, so ec still holds the first failure for
  // the message below. The address reuse option must be set before bind to have an effect on it.
  if (!ec) acceptor->set_option(tcp::acceptor::reuse_address(true), ec);
  if (!ec) acceptor->bind(at, ec);
  if (!ec) acceptor->listen(net::socket_base::max_listen_connections, ec);
  if (ec) {
    Log::Error("mirroring: cannot listen on " + endpoint.host + ":" +
               std::to_string(endpoint.port) + ": " + ec.message());
    // ResumeAccepting tests acceptor, so one that failed to listen must not stay behind.
    acceptor.reset();
    return;
  }
  // The port is asked of the acceptor because a configured port 0 lets the system pick one.
  Log::Info("mirroring: listening on " + endpoint.host + ":" +
            std::to_string(acceptor->local_endpoint().port()));
  Accept();
}

void WebSocketChannel::Impl::Accept() {
  // True while an accept or the retry wait below is outstanding, which keeps ResumeAccepting from
  // starting a second one.
  accepting = true;
  acceptor->async_accept([this](ErrorCode ec, tcp::socket socket) {
    accepting = false;
    if (Aborted(ec) || stopping) return;
    if (ec) {
      // Out of descriptors and the like: try again shortly rather than spin.
      accepting = true;
      acceptRetry.expires_after(std::chrono::milliseconds(100));
      acceptRetry.async_wait([this](ErrorCode e) {
        accepting = false;
        if (!e && !stopping) Accept();
      });
      return;
    }
    const auto now = std::chrono::steady_clock::now();
    // The oldest leaves before the new one enters, so at most kMaxHandshakes are held; adding at
    // the back keeps the list in order of age.
    if (pending.size() >= kMaxHandshakes) End(pending.front(), Refusal::kReplaced);
    pending.push_back(std::make_shared<Pending>(std::move(socket), now));
    ReadRequest(pending.back());
    // The first seven connections of a poll start another accept and the eighth does not.
    // accepting is then false, so ResumeAccepting can go on in the next poll.
    if (++acceptedThisPoll < kAcceptsPerPoll) Accept();
  });
}

void WebSocketChannel::Impl::ResumeAccepting() {
  acceptedThisPoll = 0;
  if (acceptor && !accepting && !stopping) Accept();
}

bool WebSocketChannel::Impl::Forget(const std::shared_ptr<Pending>& p) {
  const auto at = std::find(pending.begin(), pending.end(), p);
  if (at == pending.end()) return false;
  pending.erase(at);
  return true;
}

void WebSocketChannel::Impl::End(std::shared_ptr<Pending> p, Refusal why) {
  if (!Forget(p)) return;
  refusals.Count(why, std::chrono::steady_clock::now());
  ErrorCode ignored;
  // Closing makes the outstanding read complete as aborted, and its handler returns at once. That
  // handler's own pointer keeps the Pending alive until then.
  p->stream.socket().close(ignored);
}

void WebSocketChannel::Impl::EndSlowHandshakes(std::chrono::steady_clock::time_point now) {
  // Collected first, because End erases from pending, which must not happen while the loop walks
  // it.
  std::vector<std::shared_ptr<Pending>> slow;
  for (const auto& p : pending) {
    const auto age = now - p->acceptedAt;
    if (age >= kHandshakeTime || (!p->requestLine && age >= kRequestLineTime)) slow.push_back(p);
  }
  for (const auto& p : slow) End(p, Refusal::kSlow);
}

}  // namespace lumora
