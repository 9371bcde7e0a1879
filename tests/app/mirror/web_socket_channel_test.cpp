/*
 * Drives WebSocketChannel over real loopback connections, against Python peers in their own
 * processes and raw sockets held by the test, then checks how settings, endpoints and pairing
 * proofs are read. The fixture keeps the channel, an optional flood of clients and the texts the
 * channel delivered. A peer is steered by command lines such as SEND with hex text, and reports
 * back in lines such as OPEN, TEXT or CLOSED. The channel moves only when it is polled, so once it
 * exists, waits on a peer are given Poll() to keep both ends going.
 */
#include "app/mirror/web_socket_channel.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/mirror/pairing_proof.h"
#include "engine/settings/settings.h"
#include "tests/support/log_capture.h"
#include "tests/support/peer_process.h"

namespace lumora {
namespace {

using testing::Hex;
using testing::PeerProcess;

// Its forty characters clear the minimum of 32 that the settings test expects.
const std::string kToken = "a-pairing-token-of-forty-characters-0123";
using Clock = std::chrono::steady_clock;

// A connection to the listener on loopback, made and driven by hand.
class RawClient {
 public:
  // The port is given in host byte order, as listeningPort() returns it. A connect that fails
  // leaves the client marked closed from the start.
  explicit RawClient(uint16_t port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(port);
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Returns at once on loopback: the kernel completes it before the listener takes it.
    closed_ = ::connect(fd_, reinterpret_cast<const sockaddr*>(&at), sizeof at) != 0;
  }
  ~RawClient() { ::close(fd_); }
  // The object owns its descriptor, and a copy would close the same one twice. Flood therefore
  // holds its clients through unique_ptr, which lets its entries be replaced.
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  void Send(std::string_view bytes) {
    // MSG_NOSIGNAL turns a write to a connection the listener has closed into an error; without it
    // SIGPIPE could end the whole test process.
    if (::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) < 0) closed_ = true;
  }
  // Takes what has arrived; true once the listener has closed the connection.
  bool Closed() {
    char buffer[512];
    // Reads until nothing is waiting, so a reply sent just before the close is kept in received_
    // before the close itself is seen.
    while (!closed_) {
      const ssize_t n = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
      if (n > 0) {
        received_.append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
        // Zero bytes mean an orderly close; an error other than "nothing to read yet", such as a
        // reset, counts as closed too.
        closed_ = true;
      } else {
        break;
      }
    }
    return closed_;
  }
  // Grows only inside Closed(), so call that first to see what has arrived.
  const std::string& received() const { return received_; }

 private:
  int fd_ = -1;
  bool closed_ = false;
  std::string received_;
};

// An upgrade request that carries no proof of the pairing token.
const std::string kRequestWithoutProof =
    "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";

// Clients that hold handshakes open the way a hostile one would: half of them send a byte of
// an upgrade request a second, the others send nothing, and each connects again as soon as the
// listener closes it.
class Flood {
 public:
  // Even positions drip and odd ones stay silent: of 6 clients, 0, 2 and 4 send bytes. Their first
  // byte is due at once.
  Flood(uint16_t port, int size) : port_(port) {
    for (int i = 0; i < size; ++i)
      clients_.push_back({std::make_unique<RawClient>(port), i % 2 == 0, 0, Clock::now()});
  }
  void Tick() {
    const auto now = Clock::now();
    for (auto& c : clients_) {
      if (c.client->Closed()) {
        // The replacement keeps its kind but starts the request from the first byte. Assigning it
        // destroys the old RawClient, which closes that socket on this side as well.
        c = {std::make_unique<RawClient>(port_), c.dripping, 0, now};
        ++closed_;
      } else if (c.dripping && now >= c.nextByte) {
        // The request line with its line end is 16 bytes, so at a byte a second it is complete
        // only after about 15 seconds, far past the one second the listener is expected to allow.
        // The remainder makes the index wrap at the end of the request.
        c.client->Send(kRequestWithoutProof.substr(c.sent++ % kRequestWithoutProof.size(), 1));
        c.nextByte = now + std::chrono::seconds(1);
      }
    }
  }
  // How many of its connections the listener has closed.
  int closed() const { return closed_; }

 private:
  struct Client {
    std::unique_ptr<RawClient> client;
    bool dripping;
    std::size_t sent;
    Clock::time_point nextByte;
  };
  uint16_t port_;
  std::vector<Client> clients_;
  // Counts connections, not clients, so it can rise above the size of the flood.
  int closed_ = 0;
};

// A channel, what it delivered, and independent peers on python3-websockets.
class Channel : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps gtest from running the test body, so without the interpreter
    // each test of this fixture fails here with the reason.
    ASSERT_STRNE(LUMORA_WS_PYTHON, "") << "no python3 that imports websockets was found";
  }

  // The callbacks are matched by position: plain texts, whiteboard session ids, then values. They
  // capture the fixture, which must outlive the channel that holds them.
  WebSocketChannel::Receivers Receivers() {
    return {[this](const std::string& t) { texts.push_back(t); },
            [this](const std::string& v) { whiteboard.push_back(v); },
            [this](const std::string& v) { values.push_back(v); }};
  }
  void Listen() {
    // Port 0 lets the system pick a free port; listeningPort() gives the one really bound, and the
    // peers are told that number.
    channel = std::make_unique<WebSocketChannel>(WebSocketChannel::Role::kListen,
                                                 MirrorEndpoint{"127.0.0.1", 0}, kToken,
                                                 Receivers());
    ASSERT_NE(channel->listeningPort(), 0);
  }
  std::unique_ptr<PeerProcess> Peer(std::vector<std::string> args,
                                    const std::string& token = kToken) {
    // The interpreter and script go in front of the caller's arguments, while the token travels in
    // the environment.
    args.insert(args.begin(), {LUMORA_WS_PYTHON, LUMORA_MIRROR_PEER});
    return std::make_unique<PeerProcess>(args,
                                         std::vector<std::string>{"LUMORA_TEST_MIRROR_TOKEN=" + token});
  }
  std::unique_ptr<PeerProcess> Connecting(std::vector<std::string> extra = {}) {
    // Reads the port from the channel, so Listen() must have run first.
    std::vector<std::string> args{"connect", std::to_string(channel->listeningPort())};
    args.insert(args.end(), extra.begin(), extra.end());
    return Peer(args);
  }
  // One round of the network: the flood's clients, if any, then the channel.
  void Step() {
    // Either may be absent: the flood exists only in the flood tests, and a connecting test starts
    // its peer before it has a channel.
    if (flood) flood->Tick();
    if (channel) channel->Poll();
  }
  std::function<void()> Poll() {
    return [this] { Step(); };
  }
  // Polls until `done` or about five seconds have passed.
  bool PollUntil(const std::function<bool()>& done) {
    // 2500 rounds of 2 ms make the five seconds. The condition is tested before the first round,
    // so one that already holds costs no wait, and again after the loop, so success in the last
    // round still counts.
    for (int i = 0; i < 2500 && !done(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  void PollFor(std::chrono::milliseconds time) {
    // Runs for the full time whatever happens, which suits checks that a time limit has passed or
    // that nothing arrived.
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // The warnings about refused handshakes among the captured lines.
  static std::vector<std::string> RefusalLines(const testing::LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& line : log.lines()) {
      if (line.find("handshake") != std::string::npos &&
          line.find("refused") != std::string::npos) {
        out.push_back(line);
      }
    }
    return out;
  }

  std::unique_ptr<WebSocketChannel> channel;
  std::unique_ptr<Flood> flood;
  std::vector<std::string> texts, whiteboard, values;
};

TEST_F(Channel, ListeningTextsTravelBothWaysByteExactAndWholeAndHostCallsArrive) {
  Listen();
  auto peer = Connecting();
  ASSERT_TRUE(peer->WaitFor("PROOF", Poll()).value_or("") == "PROOF ok") << "listener proof";
  ASSERT_TRUE(peer->WaitFor("OPEN", Poll()));
  ASSERT_TRUE(PollUntil([&] { return channel->connected(); }));

  // Holds a two-byte and a three-byte UTF-8 sequence, to show that texts aren't re-encoded. The
  // escape \x89 ends at the "m" because that is no hex digit; a letter from a to f there would be
  // swallowed.
  const std::string accented = "_Playing:Identify\xC3\x89mile_Option1Correct \xE2\x98\x80";
  channel->Send("_State:OpenedLibrary");
  channel->Send(accented);
  EXPECT_EQ(peer->WaitFor("TEXT", Poll()), "TEXT " + Hex("_State:OpenedLibrary"));
  EXPECT_EQ(peer->WaitFor("TEXT", Poll()), "TEXT " + Hex(accented));

  peer->WriteLine("SEND " + Hex("_OpenLibrary"));
  // One message in three fragments: it must be delivered once, joined to
  // "_Playing:MathsAddition4_Line1Draw:1.5,-2", not as three texts.
  peer->WriteLine("SENDFRAG " + Hex("_Playing:MathsAddition4_Line1Draw:") + " " + Hex("1.5,") +
                  " " + Hex("-2"));
  peer->WriteLine("SEND " + Hex(accented));
  peer->WriteLine("BIN " + Hex(R"({"type":"whiteboardSessionId","value":"wb-7"})"));
  peer->WriteLine("BIN " + Hex(R"({"type":"value","value":"hello"})"));
  // An unknown type and a frame that isn't JSON must reach none of the three receivers.
  peer->WriteLine("BIN " + Hex(R"({"type":"other","value":"x"})"));
  peer->WriteLine("BIN " + Hex("not json"));
  // Sent last on the same connection, so once it arrives the binary frames before it have been
  // handled and the checks on whiteboard and values need no wait of their own.
  peer->WriteLine("SEND " + Hex("_CloseLibrary"));
  ASSERT_TRUE(PollUntil([&] { return texts.size() == 4; }));
  EXPECT_EQ(texts, (std::vector<std::string>{"_OpenLibrary",
                                             "_Playing:MathsAddition4_Line1Draw:1.5,-2", accented,
                                             "_CloseLibrary"}));
  EXPECT_EQ(whiteboard, std::vector<std::string>{"wb-7"});
  EXPECT_EQ(values, std::vector<std::string>{"hello"});
  EXPECT_TRUE(channel->connected()) << "a malformed binary frame is ignored, not fatal";
}

TEST_F(Channel, ListeningRefusesConnectionsThatDoNotProveTheToken) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
  };
  // The skewed clocks use the right token, so their refusal comes from the time in the proof, in
  // either direction.
  const std::vector<Case> cases = {
      {"no proof", {"--no-auth"}},
      {"another token", {"--token-suffix", "x"}},
      {"a clock 400 s ahead", {"--skew", "400"}},
      {"a clock 400 s behind", {"--skew", "-400"}},
  };
  Listen();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto peer = Connecting(c.args);
    EXPECT_EQ(peer->WaitFor("REFUSED", Poll()), "REFUSED 401");
    EXPECT_FALSE(channel->connected());
  }
  EXPECT_TRUE(texts.empty());
}

TEST_F(Channel, ListeningRefusesAReplayedHandshake) {
  Listen();
  auto peer = Peer({"replay", std::to_string(channel->listeningPort())});
  // The same handshake succeeds once (101, switching protocols) and then fails, so a valid proof
  // can't be used twice, even at once.
  EXPECT_EQ(peer->WaitFor("FIRST", Poll()), "FIRST 101");
  EXPECT_EQ(peer->WaitFor("SECOND", Poll()), "SECOND 401");
}

TEST_F(Channel, ListeningRefusesASecondDeviceAndKeepsTheFirst) {
  Listen();
  auto first = Connecting();
  ASSERT_TRUE(first->WaitFor("OPEN", Poll()));
  // The two ends may finish the handshake at different moments, so the peer's OPEN alone doesn't
  // show that the channel counts itself connected.
  ASSERT_TRUE(PollUntil([&] { return channel->connected(); }));
  auto second = Connecting();
  // 409 rather than 401: this device holds the right token, but the one place is taken.
  EXPECT_EQ(second->WaitFor("REFUSED", Poll()), "REFUSED 409");
  first->WriteLine("SEND " + Hex("_OpenMenu"));
  ASSERT_TRUE(PollUntil([&] { return !texts.empty(); }));
  EXPECT_EQ(texts.front(), "_OpenMenu");
}

TEST_F(Channel, AStalledHandshakeDoesNotBlockTheRealDevice) {
  Listen();
  auto stalled = Peer({"stall", std::to_string(channel->listeningPort())});
  ASSERT_TRUE(stalled->WaitFor("STALLED", Poll()));
  // The stalled peer stays in scope, so its unfinished handshake is still held while this one goes
  // through.
  auto real = Connecting();
  EXPECT_TRUE(real->WaitFor("OPEN", Poll()));
  EXPECT_TRUE(PollUntil([&] { return channel->connected(); }));
}

TEST_F(Channel, AHandshakeWithoutAWholeRequestLineWithinASecondIsClosed) {
  Listen();
  RawClient idle(channel->listeningPort());
  RawClient dripping(channel->listeningPort());
  // Some bytes, but no end of line: a partial request line must earn no more time than silence.
  dripping.Send("GET / HT");
  RawClient lineSent(channel->listeningPort());
  lineSent.Send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n");
  PollFor(std::chrono::milliseconds(400));
  EXPECT_FALSE(idle.Closed());
  // Together with the first wait this is at least 1.5 s, past the one-second limit, while the
  // check at 400 ms shows that connections aren't dropped early.
  PollFor(std::chrono::milliseconds(1100));
  EXPECT_TRUE(idle.Closed());
  EXPECT_TRUE(dripping.Closed());
  EXPECT_FALSE(lineSent.Closed()) << "a whole request line earns the rest of the handshake time";
}

TEST_F(Channel, TheRealDevicePairsWhileSlowAndIdleConnectionsFloodTheListener) {
  Listen();
  for (const int size : {6, 200}) {
    SCOPED_TRACE(std::to_string(size) + " flooding connections");
    testing::LogCapture log;
    const auto start = Clock::now();
    flood = std::make_unique<Flood>(channel->listeningPort(), size);
    PollFor(std::chrono::milliseconds(300));  // every slot taken
    int paired = 0;
    Clock::duration longest{};
    for (int attempt = 0; attempt < 10; ++attempt) {
      auto real = Connecting();
      // Timing starts at this line, so starting the Python process isn't counted in the pairing
      // time.
      ASSERT_TRUE(real->WaitFor("CONNECTING", Poll()));
      const auto asked = Clock::now();
      if (real->WaitFor("OPEN", Poll()) && PollUntil([&] { return channel->connected(); })) {
        ++paired;
        longest = std::max(longest, Clock::now() - asked);
      }
      real->WriteLine("QUIT");
      // The next attempt would be refused with 409 while the channel still counts this device as
      // connected.
      ASSERT_TRUE(PollUntil([&] { return !channel->connected(); }));
    }
    EXPECT_EQ(paired, 10);
    EXPECT_GE(flood->closed(), size) << "the flood held the listener";
    const auto seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const auto refusals = RefusalLines(log);
    EXPECT_FALSE(refusals.empty());
    // The cast drops the fraction and the added one allows for the first line: 4.7 s permits 5
    // lines.
    EXPECT_LE(refusals.size(), static_cast<std::size_t>(seconds) + 1) << "at most a line a second";
    EXPECT_FALSE(log.Contains(kToken));
    std::printf("under %d flooding connections: %d of 10 paired, the longest in %.0f ms\n", size,
                paired, std::chrono::duration<double, std::milli>(longest).count());
    // Closes this round's clients, so the next size starts with only its own.
    flood.reset();
  }
}

TEST_F(Channel, APairedDeviceKeepsItsTextsFlowingDuringAFlood) {
  Listen();
  auto peer = Connecting();
  ASSERT_TRUE(peer->WaitFor("OPEN", Poll()));
  ASSERT_TRUE(PollUntil([&] { return channel->connected(); }));
  flood = std::make_unique<Flood>(channel->listeningPort(), 200);
  std::vector<std::string> sent;
  // Thirty rounds of 50 ms last at least 1.5 s, so the flood's first connections pass the
  // one-second limit while texts flow.
  for (int i = 0; i < 30; ++i) {
    const std::string n = std::to_string(i);
    channel->Send("_State:OpenedLibrary" + n);
    peer->WriteLine("SEND " + Hex("_OpenMenu" + n));
    sent.push_back("_OpenMenu" + n);
    PollFor(std::chrono::milliseconds(50));
    ASSERT_TRUE(channel->connected()) << "after " << i << " texts";
  }
  EXPECT_TRUE(PollUntil([&] { return texts.size() == sent.size(); }));
  // Comparing whole vectors catches a lost, repeated or reordered text, which the count alone
  // would not.
  EXPECT_EQ(texts, sent);
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(peer->WaitFor("TEXT", Poll()),
              "TEXT " + Hex("_State:OpenedLibrary" + std::to_string(i)));
  }
  // More than 200 closes among 200 clients means that at least one was closed, came back and was
  // closed again.
  EXPECT_GT(flood->closed(), 200) << "the flood held the listener";
}

TEST_F(Channel, RefusedHandshakesAreReportedAtMostOnceASecondWithTheirCount) {
  testing::LogCapture log;
  Listen();
  const auto start = Clock::now();
  for (int i = 0; i < 20; ++i) {
    RawClient client(channel->listeningPort());
    client.Send(kRequestWithoutProof);
    // Each client waits for its own refusal before the next begins, and this wait also collects
    // the reply that is read below.
    ASSERT_TRUE(PollUntil([&] { return client.Closed(); }));
    EXPECT_EQ(client.received().rfind("HTTP/1.1 401", 0), 0u) << client.received();
  }
  const auto seconds = std::chrono::duration<double>(Clock::now() - start).count();
  PollFor(std::chrono::milliseconds(1100));  // what came after the last line is reported
  const auto refusals = RefusalLines(log);
  ASSERT_GE(refusals.size(), 2u);
  // The time was taken before the last wait, so one line is allowed for the first refusal and one
  // for the final summary: 0.3 s permits 2.
  EXPECT_LE(refusals.size(), static_cast<std::size_t>(seconds) + 2) << "at most a line a second";
  EXPECT_NE(
      refusals[0].find("mirroring: 1 handshake refused (1 without the pairing token's proof)"),
      std::string::npos)
      << "the first is told at once: " << refusals[0];
  int counted = 0;
  for (const auto& line : refusals) {
    // "mirroring: " is 11 characters long, so stoi starts at the count and stops at the space
    // after it. The sum must come to 20, which shows that lines held back lose no refusal and
    // count none twice.
    counted += std::stoi(line.substr(line.find("mirroring: ") + 11));
    EXPECT_NE(line.find("without the pairing token's proof"), std::string::npos) << line;
  }
  EXPECT_EQ(counted, 20);
  EXPECT_FALSE(log.Contains(kToken));
}

TEST_F(Channel, BadFramesCloseTheConnectionAndTheNextDeviceIsTaken) {
  struct Case {
    std::string command;
    std::string closeCode;
  };
  const std::vector<Case> cases = {
      {"SEND " + Hex(std::string(5000, 'a')), "CLOSED 1009"},
      {"BADUTF8", "CLOSED 1007"},
  };
  Listen();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.closeCode);
    auto peer = Connecting();
    ASSERT_TRUE(peer->WaitFor("OPEN", Poll()));
    ASSERT_TRUE(PollUntil([&] { return channel->connected(); }));
    peer->WriteLine(c.command);
    EXPECT_EQ(peer->WaitFor("CLOSED", Poll()), c.closeCode);
    // The channel must have let go of this device before the next loop connects, or that one would
    // be refused as a second device.
    EXPECT_TRUE(PollUntil([&] { return !channel->connected(); }));
  }
  EXPECT_TRUE(texts.empty());
  auto next = Connecting();
  ASSERT_TRUE(next->WaitFor("OPEN", Poll()));
  next->WriteLine("SEND " + Hex("_OpenMenu"));
  EXPECT_TRUE(PollUntil([&] { return texts.size() == 1; }));
}

TEST_F(Channel, ConnectingProvesTheTokenTalksAndReconnectsAfterADrop) {
  auto listener = Peer({"listen", "--greet", Hex("_OpenLibrary")});
  // No channel exists to poll yet: it needs the port that this line brings.
  const auto portLine = listener->WaitFor("PORT", nullptr);
  ASSERT_TRUE(portLine);
  // Skips "PORT " with its space, five characters.
  const auto port = static_cast<uint16_t>(std::stoi(portLine->substr(5)));
  channel = std::make_unique<WebSocketChannel>(WebSocketChannel::Role::kConnect,
                                               MirrorEndpoint{"127.0.0.1", port}, kToken,
                                               Receivers());
  EXPECT_EQ(listener->WaitFor("AUTH", Poll()), "AUTH ok");
  ASSERT_TRUE(listener->WaitFor("OPEN", Poll()));
  ASSERT_TRUE(PollUntil([&] { return texts.size() == 1; }));
  EXPECT_EQ(texts[0], "_OpenLibrary");
  channel->Send("_State:OpenedLibrary");
  EXPECT_EQ(listener->WaitFor("TEXT", Poll()), "TEXT " + Hex("_State:OpenedLibrary"));

  listener->WriteLine("CLOSE");
  ASSERT_TRUE(listener->WaitFor("CLOSED", Poll()));
  EXPECT_TRUE(listener->WaitFor("OPEN", Poll())) << "the channel connects again";
  // The peer greets on each connection, so a second greeting shows that the channel receives again
  // after the drop, not just that the peer sees a connection.
  ASSERT_TRUE(PollUntil([&] { return texts.size() == 2; }));
  channel->Send("_State:ClosedLibrary");
  EXPECT_EQ(listener->WaitFor("TEXT", Poll()), "TEXT " + Hex("_State:ClosedLibrary"));
}

TEST_F(Channel, ConnectingToAListenerWithoutTheTokensProofSendsAndObeysNothing) {
  for (const char* proof : {"none", "bad"}) {
    SCOPED_TRACE(proof);
    // Both rounds share the fixture, so each starts with no texts of the other.
    texts.clear();
    auto listener = Peer({"listen", "--proof", proof, "--greet", Hex("_OpenLibrary")});
    const auto portLine = listener->WaitFor("PORT", nullptr);
    ASSERT_TRUE(portLine);
    const auto port = static_cast<uint16_t>(std::stoi(portLine->substr(5)));
    channel = std::make_unique<WebSocketChannel>(WebSocketChannel::Role::kConnect,
                                                 MirrorEndpoint{"127.0.0.1", port}, kToken,
                                                 Receivers());
    // The peer regards the connection as open and sends its greeting, yet the channel must not
    // count itself connected without a valid proof from the listener.
    ASSERT_TRUE(listener->WaitFor("OPEN", Poll()));
    PollFor(std::chrono::milliseconds(300));
    channel->Send("_State:OpenedLibrary");
    PollFor(std::chrono::milliseconds(300));
    EXPECT_FALSE(channel->connected());
    EXPECT_TRUE(texts.empty());
    listener->WriteLine("QUIT");
    // Reads what the peer still reports until no line comes, so a text that reached it late would
    // be seen too.
    while (auto line = listener->ReadLine(Poll(), std::chrono::seconds(2))) {
      EXPECT_NE(line->rfind("TEXT", 0), 0u) << *line;
    }
    channel.reset();
  }
}

TEST(MirrorSettings, MirroringStaysOffUnlessEverythingIsSetAndTheTokenIsSafe) {
  const auto dir = std::filesystem::temp_directory_path() / "lumora-mirror-settings";
  std::filesystem::create_directories(dir);
  const auto defaults = dir / "defaults.json";
  const auto user = dir / "settings.json";
  std::ofstream(defaults) << "{}";
  const auto write = [&](const std::string& token, std::filesystem::perms perms) {
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // permissions change and it is read. The address "0" is a port alone, which asks for any free
    // one.
    std::ofstream(user) << R"({"mirrorRole":"listen","mirrorAddress":"0","mirrorToken":")" << token
                        << "\"}";
    // Set after each write, since rewriting an existing file keeps its old permissions and one
    // case would leak into the next.
    std::filesystem::permissions(user, perms);
  };
  // A lookup that finds nothing for any name, so the values can come only from the two files.
  const auto none = [](const char*) -> const char* { return nullptr; };
  using P = std::filesystem::perms;
  struct Case {
    const char* what;
    std::string token;
    P perms;
    const char* warning;
  };
  const std::vector<Case> off = {
      {"short token", "t0k-9", P::owner_read | P::owner_write, "shorter than 32"},
      {"file others may read", kToken, P::owner_read | P::owner_write | P::others_read,
       "others may read"},
  };
  for (const auto& c : off) {
    SCOPED_TRACE(c.what);
    write(c.token, c.perms);
    testing::LogCapture log;
    engine::Settings settings(defaults, user, none);
    EXPECT_EQ(WebSocketChannel::FromSettings(settings, {}), nullptr);
    EXPECT_TRUE(log.Contains(c.warning));
    EXPECT_TRUE(log.Contains("mirroring is off"));
    EXPECT_FALSE(log.Contains(c.token)) << "the token is never logged";
  }
  // The token refused in the second case is accepted once only the owner can read the file, so the
  // permissions alone made the difference.
  write(kToken, P::owner_read | P::owner_write);
  engine::Settings settings(defaults, user, none);
  const auto channel = WebSocketChannel::FromSettings(settings, {});
  ASSERT_NE(channel, nullptr);
  EXPECT_NE(channel->listeningPort(), 0);
  std::filesystem::remove_all(dir);
}

TEST(MirrorEndpointTest, ReadsHostAndPortOrAPortAlone) {
  struct Case {
    const char* text;
    std::optional<MirrorEndpoint> want;
  };
  // A port alone means loopback. An IPv6 host needs brackets, since a bare extra colon, as in
  // "a:b:1", is refused; 70000 is above the largest port, 65535, and "12x" has a trailing letter.
  const std::vector<Case> cases = {
      {"8765", MirrorEndpoint{"127.0.0.1", 8765}},
      {"192.168.1.20:9000", MirrorEndpoint{"192.168.1.20", 9000}},
      {"[::1]:9000", MirrorEndpoint{"::1", 9000}},
      {"host:", std::nullopt},
      {"host:70000", std::nullopt},
      {"host:12x", std::nullopt},
      {"a:b:1", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto got = MirrorEndpoint::Read(c.text);
    // Fatal, so that want surely holds a value whenever got does in the comparisons below.
    ASSERT_EQ(got.has_value(), c.want.has_value());
    if (got) {
      EXPECT_EQ(got->host, c.want->host);
      EXPECT_EQ(got->port, c.want->port);
    }
  }
}

TEST(PairingProofTest, ProofsCheckOnlyForTheSameTokenAndText) {
  const std::string key = "dGhlIHNhbXBsZSBub25jZQ==";
  const auto value = PairingProof::AuthorizationValue(kToken, 1767000000, key);
  const auto claim = PairingProof::ReadAuthorization(value);
  ASSERT_TRUE(claim);
  EXPECT_EQ(claim->unixSeconds, 1767000000);
  EXPECT_TRUE(PairingProof::Checks(kToken, PairingProof::ClientMessage(1767000000, key),
                                   claim->proof));
  // One more character in the token, or one second more in the time below, must break the proof:
  // it covers both, so a claimed time can't be changed afterwards.
  EXPECT_FALSE(PairingProof::Checks(kToken + "x", PairingProof::ClientMessage(1767000000, key),
                                    claim->proof));
  EXPECT_FALSE(PairingProof::Checks(kToken, PairingProof::ClientMessage(1767000001, key),
                                    claim->proof));
  EXPECT_EQ(value.find(kToken), std::string::npos);
  // These cover missing parts, a negative time, a letter after the digits, another scheme and a
  // part too many; each must give no claim, not a partly filled one.
  for (const char* bad : {"", "Lumora-Proof", "Lumora-Proof 12", "Lumora-Proof -1 abc",
                          "Lumora-Proof 1x abc", "Basic 1 abc", "Lumora-Proof 1 a b"}) {
    EXPECT_FALSE(PairingProof::ReadAuthorization(bad)) << bad;
  }
}

}  // namespace
}  // namespace lumora
