#include "engine/net/http_client.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/settings/settings.h"
#include "tests/support/log_capture.h"
#include "tests/support/stand_in_server.h"
#include "tests/support/test_engine.h"

namespace lumora::engine {
namespace {

using testing::StandInServer;

class HttpClientTest : public ::testing::Test {
 protected:
  HttpClient& http() { return t.engine().service<HttpClient>(); }
  // Sends and runs frames until the reply is in.
  AsyncPtr<HttpResponse> Run(HttpRequest r) {
    auto op = http().Send(std::move(r));
    EXPECT_TRUE(t.RunUntil([&] { return op->done(); }));
    return op;
  }

  testing::TestEngine t;
  StandInServer server;
};

struct SentCase {
  HttpMethod method;
  std::optional<std::string> body;
  const char* contentType;  // nullptr: none given
};

void PrintTo(const SentCase& c, std::ostream* os) {
  *os << HttpMethodName(c.method) << (c.body ? " with a body" : "")
      << (c.contentType ? " with a content type" : "");
}
class HttpClientSends : public HttpClientTest, public ::testing::WithParamInterface<SentCase> {};

TEST_P(HttpClientSends, RequestLineHeadersAndBodyExactlyAsGiven) {
  const SentCase& c = GetParam();
  HttpRequest r;
  r.method = c.method;
  r.url = server.Url("/lumora_userdata/7/?uid=7");
  r.body = c.body;
  if (c.contentType) r.SetHeader("Content-Type", c.contentType);
  r.SetHeader("X-Lumora-Test", "yes");
  auto op = Run(r);
  ASSERT_TRUE(op->succeeded()) << op->error();

  const auto got = server.received();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].RequestLine(),
            std::string(HttpMethodName(c.method)) + " /lumora_userdata/7/?uid=7 HTTP/1.1");
  EXPECT_EQ(got[0].Header("X-Lumora-Test"), "yes");
  EXPECT_EQ(got[0].body, c.body.value_or(""));
  EXPECT_EQ(got[0].HasHeader("Content-Type"), c.contentType != nullptr);
  if (c.contentType) {
    EXPECT_EQ(got[0].Header("Content-Type"), c.contentType);
  }
  EXPECT_FALSE(got[0].HasHeader("Expect"));
}

INSTANTIATE_TEST_SUITE_P(
    Methods, HttpClientSends,
    ::testing::Values(SentCase{HttpMethod::kGet, std::nullopt, "application/json"},
                      SentCase{HttpMethod::kGet, std::nullopt, nullptr},
                      SentCase{HttpMethod::kPost, R"({"email":"zoë@example.com","n":1})",
                               "application/json"},
                      SentCase{HttpMethod::kPost, std::nullopt, "application/json"},
                      SentCase{HttpMethod::kPut, "{}", "application/json"},
                      SentCase{HttpMethod::kPatch, R"({"doneSetIds":"3,1"})", "application/json"},
                      SentCase{HttpMethod::kDelete, std::nullopt, nullptr}));

TEST_F(HttpClientTest, ReplyTextAndStatusComeBackWhateverTheStatus) {
  server.SetReply(404, "no such record, café", "text/plain");
  auto op = http().Get(server.Url("/x"));
  EXPECT_FALSE(op->done());  // never within the call
  ASSERT_TRUE(t.RunUntil([&] { return op->done(); }));
  EXPECT_TRUE(op->succeeded());
  EXPECT_EQ(op->value.status, 404);
  EXPECT_FALSE(op->value.ok());
  EXPECT_EQ(op->value.body, "no such record, café");
  EXPECT_TRUE(op->value.error.empty());
}

TEST_F(HttpClientTest, TimeOutSettingEndsASlowRequestAsAFailure) {
  t.engine().service<Settings>().httpTimeoutSeconds = 0.15;
  server.SetDelay(1.0);
  const auto start = std::chrono::steady_clock::now();
  auto op = Run({.url = server.Url("/slow")});
  const double took =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_FALSE(op->succeeded());
  EXPECT_EQ(op->value.status, 0);
  EXPECT_EQ(op->error(), "timed out");
  EXPECT_LT(took, 0.9);
}

TEST_F(HttpClientTest, RefusedConnectionFailsWithTheReason) {
  int port = 0;
  {
    StandInServer gone;
    port = gone.port();
  }
  auto op = Run({.url = "http://127.0.0.1:" + std::to_string(port) + "/x"});
  EXPECT_FALSE(op->succeeded());
  EXPECT_FALSE(op->value.transferred());
  EXPECT_NE(op->error().find("connect"), std::string::npos) << op->error();
}

TEST_F(HttpClientTest, ReplyLargerThanTheCapFails) {
  server.SetReply(200, std::string(5000, 'x'), "text/plain");
  auto op = Run({.url = server.Url("/big"), .maxReplyBytes = 1000});
  EXPECT_FALSE(op->succeeded());
  EXPECT_NE(op->error().find("larger than 1000"), std::string::npos) << op->error();
}

// A redirect sends a request again only when that cannot carry a body or a key elsewhere:
// only a GET without a body is followed, with its headers only to the same scheme, host and
// port, and never from https or to plain http elsewhere. Two stand-in servers on loopback.
struct RedirectCase {
  const char* name;
  HttpMethod method;
  int status;
  enum Target { kSameServer, kOtherPort, kPlainHttpElsewhere, kItself } target;
  bool followed;
  bool headersAlong;  // of a followed one
};
void PrintTo(const RedirectCase& c, std::ostream* os) { *os << c.name; }
class HttpClientRedirect : public HttpClientTest,
                           public ::testing::WithParamInterface<RedirectCase> {};

TEST_P(HttpClientRedirect, IsFollowedOnlyWhereNoBodyOrKeyLeavesItsOrigin) {
  const RedirectCase& c = GetParam();
  StandInServer other;
  other.SetReply(200, "from the other server", "text/plain");
  const std::string target = c.target == RedirectCase::kSameServer  ? server.Url("/here")
                             : c.target == RedirectCase::kOtherPort ? other.Url("/here")
                             : c.target == RedirectCase::kItself    ? server.Url("/moved")
                                                                 : "http://api.lumora.example/here";
  server.SetReply([&](const StandInServer::Received& r, httplib::Response& res) {
    if (r.target == "/moved") {
      res.status = c.status;
      res.set_header("Location", target);
    } else {
      res.set_content("from the same server", "text/plain");
    }
  });
  HttpRequest r{.method = c.method, .url = server.Url("/moved")};
  if (c.method != HttpMethod::kGet) r.body = R"({"email":"a@b.c","password":"hunter2"})";
  r.SetHeader("X-Goog-Api-Key", "the-speech-key");
  auto op = Run(r);

  EXPECT_EQ(op->succeeded(), c.followed) << op->error();
  const auto here = server.received();
  const auto there = other.received();
  if (c.followed) {
    const bool same = c.target == RedirectCase::kSameServer;
    EXPECT_EQ(op->value.body, same ? "from the same server" : "from the other server");
    const auto& second = same ? here.at(1) : there.at(0);
    EXPECT_EQ(second.RequestLine(), "GET /here HTTP/1.1");
    EXPECT_EQ(second.HasHeader("X-Goog-Api-Key"), c.headersAlong);
  } else {
    EXPECT_NE(op->error().find("redirect was not followed"), std::string::npos) << op->error();
    EXPECT_TRUE(there.empty());
    // A loop is followed five times, then given up.
    EXPECT_EQ(here.size(), c.target == RedirectCase::kItself ? 6u : 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HttpClientRedirect,
    ::testing::Values(RedirectCase{"GetToTheSameServer", HttpMethod::kGet, 302,
                                   RedirectCase::kSameServer, true, true},
                      RedirectCase{"GetToAnotherPortWithoutHeaders", HttpMethod::kGet, 301,
                                   RedirectCase::kOtherPort, true, false},
                      RedirectCase{"PostWithAPasswordToAnotherPort", HttpMethod::kPost, 307,
                                   RedirectCase::kOtherPort, false, false},
                      RedirectCase{"PostWithAPasswordToTheSameServer", HttpMethod::kPost, 308,
                                   RedirectCase::kSameServer, false, false},
                      RedirectCase{"PatchWithABody", HttpMethod::kPatch, 302,
                                   RedirectCase::kOtherPort, false, false},
                      RedirectCase{"GetToPlainHttpElsewhere", HttpMethod::kGet, 302,
                                   RedirectCase::kPlainHttpElsewhere, false, false},
                      RedirectCase{"GetInALoop", HttpMethod::kGet, 302, RedirectCase::kItself,
                                   false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, HeaderWithALineBreakIsRefusedUnsent) {
  HttpRequest r{.url = server.Url("/x")};
  r.SetHeader("X-Name", "a\r\nX-Injected: 1");
  auto op = Run(r);
  EXPECT_FALSE(op->succeeded());
  EXPECT_TRUE(server.received().empty());
}

TEST_F(HttpClientTest, LogLinesCarryMethodPathAndStatusOnly) {
  testing::LogCapture logs;
  HttpRequest r{.method = HttpMethod::kPost,
                .url = server.Url("/login_client/?uid=4711"),
                .body = R"({"email":"parent@example.com","password":"hunter2"})"};
  r.SetHeader("Authorization", "bearer 0123456789abcdef0123456789abcdef");
  Run(r);
  EXPECT_TRUE(logs.Contains("POST /login_client/ 200"));
  for (const std::string& line : logs.lines()) {
    for (const char* secret : {"4711", "parent@example.com", "hunter2", "0123456789abcdef"}) {
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
  }
}

struct UrlCase {
  const char* url;
  bool allowed;
};
class HttpClientAddresses : public ::testing::TestWithParam<UrlCase> {};

TEST_P(HttpClientAddresses, OnlyHttpsOrLoopbackHttpIsFetched) {
  EXPECT_EQ(HttpClient::IsAllowedUrl(GetParam().url), GetParam().allowed);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, HttpClientAddresses,
    ::testing::Values(UrlCase{"https://api.lumora.example/login_client/", true},
                      UrlCase{"HTTPS://api.lumora.example/", true},
                      UrlCase{"http://127.0.0.1:8080/x", true}, UrlCase{"http://127.1.2.3/x", true},
                      UrlCase{"http://localhost:1/", true}, UrlCase{"http://[::1]:8080/", true},
                      UrlCase{"http://api.lumora.example/", false},
                      UrlCase{"http://127.0.0.1.lumora.example/", false},
                      UrlCase{"http://10.0.0.1/", false}, UrlCase{"ftp://127.0.0.1/", false},
                      UrlCase{"file:///etc/passwd", false}, UrlCase{"", false},
                      UrlCase{"vellomi/?cat=animals", false},
                      UrlCase{"https://a.example/\r\nHost: b", false}));

TEST_F(HttpClientTest, PlainHttpToAnotherHostFailsUnsent) {
  testing::LogCapture logs;
  auto op = Run({.url = "http://api.lumora.example/login_client/"});
  EXPECT_FALSE(op->succeeded());
  EXPECT_NE(op->error().find("https"), std::string::npos) << op->error();
  EXPECT_TRUE(logs.Contains("refused"));
}

constexpr unsigned char kRedPng2x3[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x08, 0x06, 0x00, 0x00, 0x00, 0xb9,
    0xea, 0xde, 0x81, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
    0xcf, 0xc0, 0xf0, 0x1f, 0x84, 0x19, 0x30, 0x18, 0x00, 0xa1, 0x79, 0x0b, 0xf5, 0x4d, 0xc4,
    0x9a, 0x07, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

TEST_F(HttpClientTest, DownloadedPictureBecomesASpriteOfTheWholePicture) {
  server.SetReply(200, std::string(reinterpret_cast<const char*>(kRedPng2x3), sizeof kRedPng2x3),
                  "image/png");
  auto op = http().DownloadSprite(server.Url("/thumb.png"), 10);
  ASSERT_TRUE(t.RunUntil([&] { return op->done(); }));
  ASSERT_TRUE(op->succeeded()) << op->error();
  const Sprite& s = *op->value;
  EXPECT_EQ(s.width, 2);
  EXPECT_EQ(s.height, 3);
  EXPECT_EQ(s.pixelsPerUnit, 10);
  ASSERT_TRUE(s.texture);
  EXPECT_EQ(s.texture->pixels()[0], 255);
}

struct DownloadFailure {
  int status;
  std::string body;
  ImageLimits limits;
};
void PrintTo(const DownloadFailure& c, std::ostream* os) {
  *os << c.status << ", " << c.body.size() << " bytes, at most " << c.limits.maxWidth << " wide";
}
class HttpClientDownloadFails : public HttpClientTest,
                                public ::testing::WithParamInterface<DownloadFailure> {};

TEST_P(HttpClientDownloadFails, WithNoSprite) {
  server.SetReply(GetParam().status, GetParam().body, "image/png");
  auto op = http().DownloadSprite(server.Url("/thumb.png"), 10, GetParam().limits);
  ASSERT_TRUE(t.RunUntil([&] { return op->done(); }));
  EXPECT_FALSE(op->succeeded());
  EXPECT_FALSE(op->value);
  EXPECT_FALSE(op->error().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Replies, HttpClientDownloadFails,
    ::testing::Values(
        DownloadFailure{200, "<html>not a picture</html>", {}},
        DownloadFailure{
            404, std::string(reinterpret_cast<const char*>(kRedPng2x3), sizeof kRedPng2x3), {}},
        DownloadFailure{200,
                        std::string(reinterpret_cast<const char*>(kRedPng2x3), sizeof kRedPng2x3),
                        {.maxWidth = 1, .maxHeight = 1}}));

}  // namespace
}  // namespace lumora::engine
