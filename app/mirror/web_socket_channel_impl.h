#pragma once

// The channel's inside, shared by its sources (web_socket_channel*.cpp) and by nothing else:
// Beast and Asio stay behind web_socket_channel.h. Each source instantiates the network
// operations of one part (listening, upgrading, connecting, reading, writing), so that no
// single compile step carries all of Beast's templates.

// clang-format off
#include <utility>  // before Asio: its coroutine header needs std::exchange
// clang-format on
#include <array>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/role.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/mirror/web_socket_channel.h"

namespace lumora {

namespace channel_net {
namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = net::ip::tcp;
using ErrorCode = beast::error_code;

inline constexpr auto kHandshakeTime = std::chrono::seconds(5);
// A device sends its whole request at once; a connection that has not sent its request line
// within this time is holding a slot, not pairing.
inline constexpr auto kRequestLineTime = std::chrono::seconds(1);
// Handshakes waiting for their request at once; when all are taken, a new connection replaces
// the oldest. Every client may share one address, so no count is kept per address.
inline constexpr std::size_t kMaxHandshakes = 32;
// Connections taken per poll. With kMaxHandshakes four times this, a new connection outlives
// at least three more polls before newer ones can push it out, time enough for its request.
inline constexpr int kAcceptsPerPoll = 8;
inline constexpr std::size_t kMaxRequest = 8 * 1024;
inline constexpr auto kRefusalWriteTime = std::chrono::seconds(1);
inline constexpr auto kRefusalReportEvery = std::chrono::seconds(1);
inline constexpr std::size_t kMaxMessage = 4 * 1024;
inline constexpr std::size_t kMaxBacklog = 1024 * 1024;
inline constexpr std::size_t kMaxUnwritten = 256 * 1024;
inline constexpr int64_t kClockSkewSeconds = 300;
inline constexpr int64_t kKeyMemorySeconds = 600;
inline constexpr auto kFirstRetry = std::chrono::milliseconds(500);
inline constexpr auto kLongestRetry = std::chrono::seconds(8);
inline constexpr auto kCloseWait = std::chrono::milliseconds(300);
inline constexpr const char* kProofField = "Lumora-Proof";

// Seconds since the Unix epoch, by the wall clock the pairing proofs are dated with.
int64_t UnixNow();

inline bool Aborted(const ErrorCode& ec) { return ec == net::error::operation_aborted; }

// Why the listener ended a handshake.
enum class Refusal { kReplaced, kSlow, kMalformed, kNoProof, kBusy, kCount };

// Counts refused handshakes and reports them in one warning at most every second, so that a
// flood of connections cannot flood the log as well.
class RefusalReport {
 public:
  void Count(Refusal why, std::chrono::steady_clock::time_point now);
  // Writes the warning when anything is counted and the last one is a second old.
  void Report(std::chrono::steady_clock::time_point now);

 private:
  std::array<int, static_cast<std::size_t>(Refusal::kCount)> counts_{};
  std::chrono::steady_clock::time_point last_{};
  bool reported_ = false;
};
}  // namespace channel_net

struct WebSocketChannel::Impl {
  using ErrorCode = channel_net::ErrorCode;
  using tcp = channel_net::tcp;

  // One connection, from the proof check (listening) or the first connect (connecting) on.
  struct Peer {
    explicit Peer(channel_net::beast::tcp_stream stream) : ws(std::move(stream)) {}
    channel_net::websocket::stream<channel_net::beast::tcp_stream> ws;
    channel_net::websocket::response_type reply;
    channel_net::beast::flat_buffer in;
    std::deque<std::string> out;
    std::size_t unwritten = 0;
    bool writing = false;
    bool open = false;
  };

  // A connection that has not yet shown its whole upgrade request; it holds a handshake slot.
  struct Pending {
    Pending(tcp::socket socket, std::chrono::steady_clock::time_point at)
        : stream(std::move(socket)), acceptedAt(at) {
      parser.header_limit(channel_net::kMaxRequest);
    }
    channel_net::beast::tcp_stream stream;
    channel_net::beast::flat_buffer buffer{channel_net::kMaxRequest};
    channel_net::http::request_parser<channel_net::http::empty_body> parser;
    std::chrono::steady_clock::time_point acceptedAt;
    bool requestLine = false;  // the request line has arrived whole
  };

  struct Received {
    enum class Kind { kText, kWhiteboardSessionId, kValue } kind;
    std::string value;
  };

  Impl(Role role, MirrorEndpoint endpoint, std::string token, Receivers receivers);

  // Plain state first: it outlives the io_context, whose destruction drops pending handlers.
  Role role;
  MirrorEndpoint endpoint;
  std::string token;
  Receivers receivers;
  channel_net::RefusalReport refusals;
  int acceptedThisPoll = 0;
  bool accepting = false;
  std::map<std::string, int64_t> acceptedKeys;  // Sec-WebSocket-Key -> when accepted
  std::deque<Received> inbox;
  std::size_t backlog = 0;
  bool outageLogged = false;
  bool badBinaryLogged = false;
  bool stopping = false;
  std::chrono::steady_clock::duration retryDelay = channel_net::kFirstRetry;

  channel_net::net::io_context ioc;
  channel_net::net::steady_timer retryTimer;
  channel_net::net::steady_timer acceptRetry;
  tcp::resolver resolver;
  std::optional<tcp::acceptor> acceptor;
  std::shared_ptr<Peer> peer;
  std::list<std::shared_ptr<Pending>> pending;  // oldest first

  // --- listening (web_socket_channel_accept.cpp) ---
  void Listen();
  // Takes connections until kAcceptsPerPoll have come in this poll; Poll starts it again.
  void Accept();
  // Called once a poll, before the network runs.
  void ResumeAccepting();
  // Removes a handshake from its slot; false when it had already left it.
  bool Forget(const std::shared_ptr<Pending>& p);
  // Closes a handshake the listener gives up on. `p` is a copy: it may be the list's own
  // element, which Forget drops.
  void End(std::shared_ptr<Pending> p, channel_net::Refusal why);
  // Ends the handshakes that are too slow: no whole request line within kRequestLineTime, or
  // no whole request within kHandshakeTime.
  void EndSlowHandshakes(std::chrono::steady_clock::time_point now);
  // --- an upgrade request (web_socket_channel_request.cpp) ---
  // Reads the request as it comes; the parser takes the header only once it is whole.
  void ReadRequest(const std::shared_ptr<Pending>& p);
  // Answers a whole request that is refused, then closes; the request has left its slot.
  void Refuse(const std::shared_ptr<Pending>& pending, channel_net::http::status status,
              channel_net::Refusal why);

  // --- a whole upgrade request (web_socket_channel_upgrade.cpp) ---
  bool ProofChecks(const channel_net::http::request<channel_net::http::empty_body>& request,
                   const std::string& key);
  void OnRequest(const std::shared_ptr<Pending>& pending);

  // --- connecting (web_socket_channel_connect.cpp, web_socket_channel_handshake.cpp) ---
  void Connect();
  void Handshake(const std::shared_ptr<Peer>& p);
  void ScheduleRetry();

  // --- either side, once open (web_socket_channel_peer.cpp) ---
  void Configure(Peer& p, std::chrono::seconds handshake);
  void Opened(const std::shared_ptr<Peer>& p, channel_net::beast::role_type side);
  void Write(const std::shared_ptr<Peer>& p);
  void Send(const std::string& text);
  // Ends a connection at once.
  void Drop(const std::shared_ptr<Peer>& p);
  // Closes a connection whose other side did not prove the token, sending nothing else.
  void Close(const std::shared_ptr<Peer>& p);
  void Dropped(const std::shared_ptr<Peer>& p, const ErrorCode& ec);
  void Stop();

  // --- what arrives (web_socket_channel_read.cpp) ---
  void Read(const std::shared_ptr<Peer>& p);
  void TakeBinary(const std::string& data);
  void Deliver();
};

}  // namespace lumora
