// The video host's request and reply, against the stand-in host on loopback.
#include "app/caregiver/video/video_host_client.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/app.h"
#include "engine/settings/settings.h"
#include "tests/support/log_capture.h"
#include "tests/support/stand_in_video_host.h"
#include "tests/support/test_engine.h"

namespace lumora {
namespace {

using testing::StandInVideoHost;
using Outcome = VideoLink::Outcome;

struct HostFixture {
  StandInVideoHost host{StandInVideoHost::BakedMedia(DefaultAssetsDir())};
  testing::TestEngine t;
  engine::Settings& settings = t.engine().service<engine::Settings>();
  HostFixture() { host.Configure(settings); }
  // Starts the request, runs the engine until the operation is done, and hands back its value. The
  // client is a temporary that ends with its statement, so the operation has to finish without it.
  VideoLink Fetch(const std::string& path) {
    auto op = VideoHostClient(t.engine()).Fetch(path);
    EXPECT_TRUE(t.RunUntil([&] { return op->done(); }));
    return op->value;
  }
};

TEST(VideoHostClient, SendsOneBareGetWithTheTokenAndPlaysTheFirstLink) {
  HostFixture f;
  // Opened before the fetch so that the check for the token covers what is logged during the
  // request.
  testing::LogCapture log;
  const VideoLink got = f.Fetch("videos/play_together");
  EXPECT_EQ(got.outcome, Outcome::kLink);
  EXPECT_EQ(got.link, f.host.MediaUrl("play_together"));  // the first of the two entries
  const auto received = f.host.received();
  ASSERT_EQ(received.size(), 1u);
  const auto& r = received[0];
  EXPECT_EQ(r.RequestLine(), "GET /videos/play_together HTTP/1.1");
  EXPECT_EQ(r.Header("Authorization"), std::string("bearer ") + StandInVideoHost::kToken);
  EXPECT_TRUE(r.body.empty());
  // Nothing but what every HTTP request carries, and the one header of the host.
  const std::set<std::string> allowed = {"Host", "Accept", "Authorization"};
  // Checks for extra headers only: a missing one would pass here, which is why Authorization is
  // compared by itself above.
  for (const auto& [name, value] : r.headers) EXPECT_TRUE(allowed.count(name)) << name;
  EXPECT_FALSE(log.Contains(StandInVideoHost::kToken));
  // A path may start with a slash; the host's address may lack its last one.
  f.settings.videoHostUrl.pop_back();
  EXPECT_EQ(f.Fetch("/videos/flashcards").link, f.host.MediaUrl("flashcards"));
  // The joined target has exactly one slash between host and path, neither doubled nor lost.
  EXPECT_EQ(f.host.received().back().target, "/videos/flashcards");
}

// A host that answers without a usable link gives kNoLink; a connection that brings no answer
// gives kNoReply.
TEST(VideoHostClient, RepliesWithoutAPlayableFirstLinkAndFailedTransfersAreToldApart) {
  struct Case {
    const char* name;
    StandInVideoHost::Mode mode;
    Outcome outcome;
  };
  for (const Case& c : {Case{"refused token", StandInVideoHost::Mode::kRefuse, Outcome::kNoLink},
                        Case{"empty files", StandInVideoHost::Mode::kEmptyFiles, Outcome::kNoLink},
                        Case{"not JSON", StandInVideoHost::Mode::kNotJson, Outcome::kNoLink}}) {
    HostFixture f;
    f.host.SetMode(c.mode);
    const VideoLink got = f.Fetch("videos/play_together");
    EXPECT_EQ(got.outcome, c.outcome) << c.name;
    EXPECT_TRUE(got.link.empty()) << c.name;
  }
  HostFixture f;
  int closedPort = 0;
  {
    // Started just to get a port number; the inner scope ends the server before the fetch, so
    // nothing answers there.
    testing::StandInServer gone;
    closedPort = gone.port();
  }
  f.settings.videoHostUrl = "http://127.0.0.1:" + std::to_string(closedPort) + "/";
  EXPECT_EQ(f.Fetch("videos/play_together").outcome, Outcome::kNoReply);
}

TEST(VideoHostClient, SendsNothingWithoutAGoodTokenOrForAnAddressItMayNotAskFor) {
  struct Case {
    const char* name;
    std::string token;
    // The word "none" is a marker too: it clears the address in the loop below.
    std::string host;  // "" keeps the stand-in's
    std::string path;
    Outcome outcome;
  };
  const std::string good = StandInVideoHost::kToken;
  std::string upper = good;
  // Only the first character changes, to a capital, so the length stays right and the form alone
  // is refused.
  upper[0] = 'F';
  // A bad token gives kNoToken, while a good one with a refused path or host gives kNotSent. The
  // line-break case keeps up to 31 characters of the good token and adds a newline, which would
  // end the header line early.
  const Case cases[] = {
      {"no token", "", "", "videos/play_together", Outcome::kNoToken},
      {"a token of another form", upper, "", "videos/play_together", Outcome::kNoToken},
      {"a token with a line break", good.substr(0, 31) + "\n", "", "videos/play_together",
       Outcome::kNoToken},
      {"a step up", good, "", "videos/../secrets", Outcome::kNotSent},
      {"a query", good, "", "videos/a?token=x", Outcome::kNotSent},
      {"a full address", good, "", "https://elsewhere.example/v", Outcome::kNotSent},
      {"no path", good, "", "", Outcome::kNotSent},
      {"plain http off loopback", good, "http://videos.lumora.example/", "videos/a",
       Outcome::kNotSent},
      {"no host", good, "none", "videos/a", Outcome::kNotSent},
  };
  for (const Case& c : cases) {
    HostFixture f;
    f.settings.videoToken = c.token;
    if (c.host == "none") {
      f.settings.videoHostUrl.clear();
    } else if (!c.host.empty()) {
      f.settings.videoHostUrl = c.host;
    }
    EXPECT_EQ(f.Fetch(c.path).outcome, c.outcome) << c.name;
    // Leaves time for a request sent late to reach the host before its list is checked.
    f.t.Step(0.2);
    EXPECT_TRUE(f.host.received().empty()) << c.name;
  }
}

// Calls LinkOf on bare reply bodies, with no engine or host. The accepted links are https, or
// plain http on loopback.
TEST(VideoHostClient, TakesOnlyAFirstLinkThePlayerMayOpen) {
  struct Case {
    const char* body;
    const char* link;  // "" for none
  };
  // The first entry decides alone: where it has a quality but no link, the result is none,
  // although the second entry's https link would do.
  const Case cases[] = {
      {R"({"files":[{"link":"https://cdn.example/a.mp4"},{"link":"https://cdn.example/b.mp4"}]})",
       "https://cdn.example/a.mp4"},
      {R"({"files":[{"link":"http://127.0.0.1:9/a.mp4"}],"other":1})", "http://127.0.0.1:9/a.mp4"},
      {R"({"files":[{"link":"file:///etc/passwd"}]})", ""},
      {R"({"files":[{"link":"/home/someone/video.mp4"}]})", ""},
      {R"({"files":[{"link":"http://media.example/a.mp4"}]})", ""},
      {R"({"files":[{"quality":"hd"},{"link":"https://cdn.example/b.mp4"}]})", ""},
      {R"({"files":[{"link":7}]})", ""},
      {R"({"files":{"link":"https://cdn.example/a.mp4"}})", ""},
      {R"({"files":[]})", ""},
      {R"([{"link":"https://cdn.example/a.mp4"}])", ""},
      {"<html></html>", ""},
  };
  for (const Case& c : cases) {
    const auto link = VideoHostClient::LinkOf(c.body);
    // No link becomes an empty string, so both kinds of row share one comparison.
    EXPECT_EQ(link.value_or(""), c.link) << c.body;
  }
}

}  // namespace
}  // namespace lumora
