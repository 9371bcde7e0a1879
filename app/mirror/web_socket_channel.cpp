/*
 * Turns the mirroring settings into a running channel and forwards its public calls to Impl, which
 * holds the network state. FromSettings checks the settings before anything is opened, and the
 * constructor then starts listening or connecting. After that the owner must keep calling Poll,
 * since the handlers queued on ioc run there and received texts are delivered at its end.
 */
#include "app/mirror/web_socket_channel.h"

#include <charconv>
#include <chrono>

#include "app/mirror/web_socket_channel_impl.h"
#include "engine/core/log.h"
#include "engine/settings/settings.h"

namespace lumora {

using namespace channel_net;
using engine::Log;

int64_t channel_net::UnixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A port alone, such as "9000", keeps the loopback host. "[::1]:9000" has "]:" at index 4, which
// gives host "::1" and port text "9000". Without brackets a second colon is refused, because
// "::1:9000" would not show where the host ends; an empty host is refused in both forms.
std::optional<MirrorEndpoint> MirrorEndpoint::Read(std::string_view address) {
  MirrorEndpoint out{"127.0.0.1", 0};
  std::string_view portText = address;
  if (!address.empty() && address.front() == '[') {
    const auto close = address.find("]:");
    if (close == std::string_view::npos || close == 1) return std::nullopt;
    out.host = std::string(address.substr(1, close - 1));
    portText = address.substr(close + 2);
  } else if (const auto colon = address.rfind(':'); colon != std::string_view::npos) {
    if (colon == 0 || address.find(':') != colon) return std::nullopt;
    out.host = std::string(address.substr(0, colon));
    portText = address.substr(colon + 1);
  }
  unsigned port = 0;
  const auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
  // The range test must come before the cast to uint16_t, which would turn 70000 into 4464.
  if (portText.empty() || ec != std::errc() || end != portText.data() + portText.size() ||
      port > 65535) {
    return std::nullopt;
  }
  out.port = static_cast<uint16_t>(port);
  return out;
}

// The timers and the resolver are built on ioc, so ioc has to be declared ahead of them in Impl.
WebSocketChannel::Impl::Impl(Role role, MirrorEndpoint endpoint, std::string token,
                             Receivers receivers)
    : role(role),
      endpoint(std::move(endpoint)),
      token(std::move(token)),
      receivers(std::move(receivers)),
      retryTimer(ioc),
      acceptRetry(ioc),
      resolver(ioc) {}

std::unique_ptr<WebSocketChannel> WebSocketChannel::FromSettings(const engine::Settings& settings,
                                                                 Receivers receivers) {
  if (settings.mirrorRole.empty() && settings.mirrorAddress.empty() &&
      settings.mirrorToken.empty()) {
    return nullptr;  // mirroring not asked for
  }
  const auto off = [](const std::string& why) {
    Log::Warning("mirroring: " + why + "; mirroring is off");
    return nullptr;
  };
  if (settings.mirrorRole.empty() || settings.mirrorAddress.empty() ||
      settings.mirrorToken.empty()) {
    return off("mirrorRole, mirrorAddress and mirrorToken must all be set");
  }
  const auto endpoint = MirrorEndpoint::Read(settings.mirrorAddress);
  // Port 0 lets a listener take any free port, which listeningPort then reports, but it names
  // nothing to connect to.
  if (!endpoint || (settings.mirrorRole == "connect" && endpoint->port == 0)) {
    return off("mirrorAddress must be host:port or a port");
  }
  if (settings.mirrorToken.size() < kMinTokenLength) {
    return off("the pairing token is shorter than " + std::to_string(kMinTokenLength) +
               " characters");
  }
  if (settings.mirrorTokenFileOpen) {
    return off("the pairing token is in a settings file that others may read (chmod 600)");
  }
  const Role role = settings.mirrorRole == "listen" ? Role::kListen : Role::kConnect;
  return std::make_unique<WebSocketChannel>(role, *endpoint, settings.mirrorToken,
                                            std::move(receivers));
}

WebSocketChannel::WebSocketChannel(Role role, MirrorEndpoint endpoint, std::string token,
                                   Receivers receivers)
    : impl_(std::make_unique<Impl>(role, std::move(endpoint), std::move(token),
                                   std::move(receivers))) {
  if (role == Role::kListen) {
    impl_->Listen();
  } else {
    impl_->Connect();
  }
}

// Stop runs while Impl is still whole; impl_ is destroyed only after this body.
WebSocketChannel::~WebSocketChannel() { impl_->Stop(); }

void WebSocketChannel::Send(const std::string& text) { impl_->Send(text); }

// An io_context that runs out of work stops, and poll would then return at once without running
// later handlers, hence the restart. Ready handlers run before the handshake deadlines are
// checked, so progress already waiting counts first, and Deliver comes last so that texts read in
// this call can go out in it.
void WebSocketChannel::Poll() {
  if (impl_->ioc.stopped()) impl_->ioc.restart();
  impl_->ResumeAccepting();
  impl_->ioc.poll();
  const auto now = std::chrono::steady_clock::now();
  impl_->EndSlowHandshakes(now);
  impl_->refusals.Report(now);
  impl_->Deliver();
}

uint16_t WebSocketChannel::listeningPort() const {
  ErrorCode ec;
  if (!impl_->acceptor) return 0;
  // With the error code given, a failed lookup is reported as 0 instead of thrown.
  const auto at = impl_->acceptor->local_endpoint(ec);
  return ec ? 0 : at.port();
}

bool WebSocketChannel::connected() const { return impl_->peer && impl_->peer->open; }

}  // namespace lumora
