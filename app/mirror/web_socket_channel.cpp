#include "app/mirror/web_socket_channel.h"

#include <algorithm>
#include <array>
#include <utility>  // before Asio: its coroutine header needs std::exchange
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <charconv>
#include <chrono>
#include <deque>
#include <list>
#include <map>
#include <nlohmann/json.hpp>

#include "app/mirror/pairing_proof.h"
#include "engine/core/log.h"
#include "engine/settings/settings.h"

namespace lumora {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = net::ip::tcp;
using engine::Log;
using ErrorCode = beast::error_code;

namespace {

constexpr auto kHandshakeTime = std::chrono::seconds(5);
// A device sends its whole request at once; a connection that has not sent its request line
// within this time is holding a slot, not pairing.
constexpr auto kRequestLineTime = std::chrono::seconds(1);
// Handshakes waiting for their request at once; when all are taken, a new connection replaces
// the oldest. Every client may share one address, so no count is kept per address.
constexpr std::size_t kMaxHandshakes = 32;
// Connections taken per poll. With kMaxHandshakes four times this, a new connection outlives
// at least three more polls before newer ones can push it out, time enough for its request.
constexpr int kAcceptsPerPoll = 8;
constexpr std::size_t kMaxRequest = 8 * 1024;
constexpr auto kRefusalWriteTime = std::chrono::seconds(1);
constexpr auto kRefusalReportEvery = std::chrono::seconds(1);
constexpr std::size_t kMaxMessage = 4 * 1024;
constexpr std::size_t kMaxBacklog = 1024 * 1024;
constexpr std::size_t kMaxUnwritten = 256 * 1024;
constexpr int64_t kClockSkewSeconds = 300;
constexpr int64_t kKeyMemorySeconds = 600;
constexpr auto kFirstRetry = std::chrono::milliseconds(500);
constexpr auto kLongestRetry = std::chrono::seconds(8);
constexpr auto kCloseWait = std::chrono::milliseconds(300);
constexpr const char* kProofField = "Lumora-Proof";

int64_t UnixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

bool Aborted(const ErrorCode& ec) { return ec == net::error::operation_aborted; }

// Why the listener ended a handshake.
enum class Refusal { kReplaced, kSlow, kMalformed, kNoProof, kBusy, kCount };

// Counts refused handshakes and reports them in one warning at most every second, so that a
// flood of connections cannot flood the log as well.
class RefusalReport {
 public:
  void Count(Refusal why, std::chrono::steady_clock::time_point now) {
    ++counts_[static_cast<std::size_t>(why)];
    Report(now);
  }

  // Writes the warning when anything is counted and the last one is a second old.
  void Report(std::chrono::steady_clock::time_point now) {
    int total = 0;
    for (int n : counts_) total += n;
    if (total == 0 || (reported_ && now - last_ < kRefusalReportEvery)) return;
    static constexpr const char* kWhy[] = {
        "replaced by newer connections", "too slow", "malformed",
        "without the pairing token's proof", "while a device is connected"};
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

 private:
  std::array<int, static_cast<std::size_t>(Refusal::kCount)> counts_{};
  std::chrono::steady_clock::time_point last_{};
  bool reported_ = false;
};

}  // namespace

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
  if (portText.empty() || ec != std::errc() || end != portText.data() + portText.size() ||
      port > 65535) {
    return std::nullopt;
  }
  out.port = static_cast<uint16_t>(port);
  return out;
}

struct WebSocketChannel::Impl {
  // One connection, from the proof check (listening) or the first connect (connecting) on.
  struct Peer {
    explicit Peer(beast::tcp_stream stream) : ws(std::move(stream)) {}
    websocket::stream<beast::tcp_stream> ws;
    websocket::response_type reply;
    beast::flat_buffer in;
    std::deque<std::string> out;
    std::size_t unwritten = 0;
    bool writing = false;
    bool open = false;
  };

  // A connection that has not yet shown its whole upgrade request; it holds a handshake slot.
  struct Pending {
    Pending(tcp::socket socket, std::chrono::steady_clock::time_point at)
        : stream(std::move(socket)), acceptedAt(at) {
      parser.header_limit(kMaxRequest);
    }
    beast::tcp_stream stream;
    beast::flat_buffer buffer{kMaxRequest};
    http::request_parser<http::empty_body> parser;
    std::chrono::steady_clock::time_point acceptedAt;
    bool requestLine = false;  // the request line has arrived whole
  };

  struct Received {
    enum class Kind { kText, kWhiteboardSessionId, kValue } kind;
    std::string value;
  };

  Impl(Role role, MirrorEndpoint endpoint, std::string token, Receivers receivers)
      : role(role),
        endpoint(std::move(endpoint)),
        token(std::move(token)),
        receivers(std::move(receivers)),
        retryTimer(ioc),
        acceptRetry(ioc),
        resolver(ioc) {}

  // Plain state first: it outlives the io_context, whose destruction drops pending handlers.
  Role role;
  MirrorEndpoint endpoint;
  std::string token;
  Receivers receivers;
  RefusalReport refusals;
  int acceptedThisPoll = 0;
  bool accepting = false;
  std::map<std::string, int64_t> acceptedKeys;  // Sec-WebSocket-Key -> when accepted
  std::deque<Received> inbox;
  std::size_t backlog = 0;
  bool outageLogged = false;
  bool badBinaryLogged = false;
  bool stopping = false;
  std::chrono::steady_clock::duration retryDelay = kFirstRetry;

  net::io_context ioc;
  net::steady_timer retryTimer;
  net::steady_timer acceptRetry;
  tcp::resolver resolver;
  std::optional<tcp::acceptor> acceptor;
  std::shared_ptr<Peer> peer;
  std::list<std::shared_ptr<Pending>> pending;  // oldest first

  // --- listening ---

  void Listen() {
    ErrorCode ec;
    const auto address = net::ip::make_address(endpoint.host, ec);
    if (ec) {
      Log::Error("mirroring: cannot listen on \"" + endpoint.host + "\": not an IP address");
      return;
    }
    tcp::endpoint at(address, endpoint.port);
    acceptor.emplace(ioc);
    acceptor->open(at.protocol(), ec);
    if (!ec) acceptor->set_option(tcp::acceptor::reuse_address(true), ec);
    if (!ec) acceptor->bind(at, ec);
    if (!ec) acceptor->listen(net::socket_base::max_listen_connections, ec);
    if (ec) {
      Log::Error("mirroring: cannot listen on " + endpoint.host + ":" +
                 std::to_string(endpoint.port) + ": " + ec.message());
      acceptor.reset();
      return;
    }
    Log::Info("mirroring: listening on " + endpoint.host + ":" +
              std::to_string(acceptor->local_endpoint().port()));
    Accept();
  }

  // Takes connections until kAcceptsPerPoll have come in this poll; Poll starts it again.
  void Accept() {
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
      if (pending.size() >= kMaxHandshakes) End(pending.front(), Refusal::kReplaced);
      pending.push_back(std::make_shared<Pending>(std::move(socket), now));
      ReadRequest(pending.back());
      if (++acceptedThisPoll < kAcceptsPerPoll) Accept();
    });
  }

  // Called once a poll, before the network runs.
  void ResumeAccepting() {
    acceptedThisPoll = 0;
    if (acceptor && !accepting && !stopping) Accept();
  }

  // Removes a handshake from its slot; false when it had already left it.
  bool Forget(const std::shared_ptr<Pending>& p) {
    const auto at = std::find(pending.begin(), pending.end(), p);
    if (at == pending.end()) return false;
    pending.erase(at);
    return true;
  }

  // Closes a handshake the listener gives up on. `p` is a copy: it may be the list's own
  // element, which Forget drops.
  void End(std::shared_ptr<Pending> p, Refusal why) {
    if (!Forget(p)) return;
    refusals.Count(why, std::chrono::steady_clock::now());
    ErrorCode ignored;
    p->stream.socket().close(ignored);
  }

  // Ends the handshakes that are too slow: no whole request line within kRequestLineTime, or
  // no whole request within kHandshakeTime.
  void EndSlowHandshakes(std::chrono::steady_clock::time_point now) {
    std::vector<std::shared_ptr<Pending>> slow;
    for (const auto& p : pending) {
      const auto age = now - p->acceptedAt;
      if (age >= kHandshakeTime || (!p->requestLine && age >= kRequestLineTime)) slow.push_back(p);
    }
    for (const auto& p : slow) End(p, Refusal::kSlow);
  }

  // Reads the request as it comes; the parser takes the header only once it is whole.
  void ReadRequest(const std::shared_ptr<Pending>& p) {
    const std::size_t room = std::min<std::size_t>(kMaxRequest - p->buffer.size(), 2048);
    p->stream.socket().async_read_some(
        p->buffer.prepare(room), [this, p](ErrorCode ec, std::size_t n) {
          if (Aborted(ec) || stopping) return;
          if (ec) {  // the other side left
            Forget(p);
            return;
          }
          p->buffer.commit(n);
          const std::string_view got(static_cast<const char*>(p->buffer.data().data()),
                                     p->buffer.size());
          p->requestLine = p->requestLine || got.find("\r\n") != std::string_view::npos;
          ErrorCode parsed;
          p->buffer.consume(p->parser.put(p->buffer.data(), parsed));
          if (parsed == http::error::need_more && p->buffer.size() < kMaxRequest) {
            ReadRequest(p);
          } else if (parsed || !p->parser.is_header_done()) {
            End(p, Refusal::kMalformed);
          } else if (Forget(p)) {
            OnRequest(p);
          }
        });
  }

  bool ProofChecks(const http::request<http::empty_body>& request, const std::string& key) {
    const auto value = request[http::field::authorization];
    const auto claim = PairingProof::ReadAuthorization(std::string_view(value.data(), value.size()));
    if (!claim || key.empty()) return false;
    const int64_t now = UnixNow();
    if (claim->unixSeconds > now + kClockSkewSeconds || claim->unixSeconds < now - kClockSkewSeconds) {
      return false;
    }
    if (!PairingProof::Checks(token, PairingProof::ClientMessage(claim->unixSeconds, key),
                              claim->proof)) {
      return false;
    }
    std::erase_if(acceptedKeys,
                  [now](const auto& entry) { return entry.second < now - kKeyMemorySeconds; });
    return acceptedKeys.count(key) == 0;  // a replayed handshake
  }

  void OnRequest(const std::shared_ptr<Pending>& pending) {
    const auto& request = pending->parser.get();
    const std::string key(request[http::field::sec_websocket_key]);
    if (!ProofChecks(request, key)) {
      Refuse(pending, http::status::unauthorized, Refusal::kNoProof);
      return;
    }
    if (peer) {
      Refuse(pending, http::status::conflict, Refusal::kBusy);
      return;
    }
    acceptedKeys[key] = UnixNow();
    auto p = std::make_shared<Peer>(std::move(pending->stream));
    peer = p;
    Configure(*p, std::chrono::duration_cast<std::chrono::seconds>(kHandshakeTime));
    p->ws.set_option(websocket::stream_base::decorator(
        [token = token](websocket::response_type& reply) {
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

  // Answers a whole request that is refused, then closes; the request has left its slot.
  void Refuse(const std::shared_ptr<Pending>& pending, http::status status, Refusal why) {
    refusals.Count(why, std::chrono::steady_clock::now());
    pending->stream.expires_after(kRefusalWriteTime);
    auto reply = std::make_shared<http::response<http::string_body>>(status, 11);
    reply->set(http::field::connection, "close");
    reply->body() = std::string(http::obsolete_reason(status)) + "\n";
    reply->prepare_payload();
    http::async_write(pending->stream, *reply, [pending, reply](ErrorCode, std::size_t) {
      ErrorCode ignored;
      pending->stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
      pending->stream.close();
    });
  }

  // --- connecting ---

  void Connect() {
    if (stopping) return;
    auto p = std::make_shared<Peer>(beast::tcp_stream(ioc));
    peer = p;
    resolver.async_resolve(
        endpoint.host, std::to_string(endpoint.port),
        [this, p](ErrorCode ec, const tcp::resolver::results_type& results) {
          if (ec) {
            Dropped(p, ec);
            return;
          }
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

  void Handshake(const std::shared_ptr<Peer>& p) {
    beast::get_lowest_layer(p->ws).expires_never();
    Configure(*p, std::chrono::duration_cast<std::chrono::seconds>(kHandshakeTime));
    p->ws.set_option(
        websocket::stream_base::decorator([token = token](websocket::request_type& request) {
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
      if (!PairingProof::Checks(token, std::string(p->reply[http::field::sec_websocket_accept]),
                                std::string(proof))) {
        Log::Warning("mirroring: the listening device did not prove the pairing token; closed");
        Close(p);
        return;
      }
      Opened(p, beast::role_type::client);
    });
  }

  void ScheduleRetry() {
    if (stopping || role != Role::kConnect) return;
    retryTimer.expires_after(retryDelay);
    retryDelay = std::min<std::chrono::steady_clock::duration>(retryDelay * 2, kLongestRetry);
    retryTimer.async_wait([this](ErrorCode ec) {
      if (!ec) Connect();
    });
  }

  // --- either side, once open ---

  void Configure(Peer& p, std::chrono::seconds handshake) {
    websocket::stream_base::timeout timeout{};
    timeout.handshake_timeout = handshake;
    timeout.idle_timeout = websocket::stream_base::none();
    timeout.keep_alive_pings = false;
    p.ws.set_option(timeout);
    p.ws.read_message_max(kMaxMessage);
    p.ws.auto_fragment(false);
  }

  void Opened(const std::shared_ptr<Peer>& p, beast::role_type side) {
    if (p != peer) return;
    p->ws.set_option(websocket::stream_base::timeout::suggested(side));
    p->open = true;
    outageLogged = false;
    retryDelay = kFirstRetry;
    Log::Info("mirroring: the other device is connected");
    Read(p);
    if (!p->out.empty() && !p->writing) Write(p);
  }

  void Read(const std::shared_ptr<Peer>& p) {
    p->ws.async_read(p->in, [this, p](ErrorCode ec, std::size_t) {
      if (ec) {
        Dropped(p, ec);
        return;
      }
      std::string data = beast::buffers_to_string(p->in.data());
      p->in.consume(p->in.size());
      if (p->ws.got_text()) {
        backlog += data.size();
        inbox.push_back({Received::Kind::kText, std::move(data)});
      } else {
        TakeBinary(data);
      }
      if (backlog > kMaxBacklog) {
        Log::Warning("mirroring: more than 1 MiB of texts is waiting; the connection is dropped");
        Drop(p);
        return;
      }
      Read(p);
    });
  }

  void TakeBinary(const std::string& data) {
    const auto doc = nlohmann::json::parse(data, nullptr, false);
    if (doc.is_object() && doc.contains("type") && doc["type"].is_string() &&
        doc.contains("value") && doc["value"].is_string()) {
      const auto& type = doc["type"].get_ref<const std::string&>();
      std::string value = doc["value"].get<std::string>();
      if (type == "whiteboardSessionId" || type == "value") {
        backlog += value.size();
        inbox.push_back({type == "value" ? Received::Kind::kValue
                                         : Received::Kind::kWhiteboardSessionId,
                         std::move(value)});
        return;
      }
    }
    if (!badBinaryLogged) {
      Log::Warning("mirroring: a binary frame that is no known host call was ignored");
      badBinaryLogged = true;
    }
  }

  void Write(const std::shared_ptr<Peer>& p) {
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

  void Send(const std::string& text) {
    if (!peer || !peer->open) {
      if (!outageLogged) {
        Log::Info("mirroring: no device is connected; texts are dropped until one is");
        outageLogged = true;
      }
      return;
    }
    const auto p = peer;
    p->unwritten += text.size();
    if (p->unwritten > kMaxUnwritten) {
      Log::Warning("mirroring: the other device reads too slowly; the connection is dropped");
      Drop(p);
      return;
    }
    p->out.push_back(text);
    if (!p->writing) Write(p);
  }

  // Ends a connection at once.
  void Drop(const std::shared_ptr<Peer>& p) {
    ErrorCode ignored;
    beast::get_lowest_layer(p->ws).socket().close(ignored);
    Dropped(p, net::error::connection_aborted);
  }

  // Closes a connection whose other side did not prove the token, sending nothing else.
  void Close(const std::shared_ptr<Peer>& p) {
    p->open = false;
    p->ws.async_close(websocket::close_code::policy_error, [p](ErrorCode) {});
    Dropped(p, net::error::connection_refused);
  }

  void Dropped(const std::shared_ptr<Peer>& p, const ErrorCode& ec) {
    if (p != peer) return;
    const bool wasOpen = p->open;
    p->open = false;
    peer.reset();
    if (stopping) return;
    if (wasOpen) Log::Info("mirroring: the other device left (" + ec.message() + ")");
    ScheduleRetry();
  }

  void Deliver() {
    for (int n = 0; n < kDeliveredPerPoll && !inbox.empty(); ++n) {
      Received item = std::move(inbox.front());
      inbox.pop_front();
      backlog -= std::min(backlog, item.value.size());
      const auto& receiver = item.kind == Received::Kind::kText ? receivers.text
                             : item.kind == Received::Kind::kValue ? receivers.value
                                                                    : receivers.whiteboardSessionId;
      if (receiver) receiver(item.value);
    }
  }

  void Stop() {
    stopping = true;
    ErrorCode ignored;
    retryTimer.cancel();
    acceptRetry.cancel();
    resolver.cancel();
    if (acceptor) acceptor->close(ignored);
    if (peer && peer->open) {
      if (ioc.stopped()) ioc.restart();
      peer->ws.async_close(websocket::close_code::normal, [this](ErrorCode) { ioc.stop(); });
      ioc.run_for(kCloseWait);
    }
  }
};

std::unique_ptr<WebSocketChannel> WebSocketChannel::FromSettings(
    const engine::Settings& settings, Receivers receivers) {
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

WebSocketChannel::~WebSocketChannel() { impl_->Stop(); }

void WebSocketChannel::Send(const std::string& text) { impl_->Send(text); }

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
  const auto at = impl_->acceptor->local_endpoint(ec);
  return ec ? 0 : at.port();
}

bool WebSocketChannel::connected() const { return impl_->peer && impl_->peer->open; }

}  // namespace lumora
