// The demonstration videos for grown-ups, by taps from the parents' corner, against the
// stand-in video host on loopback.
#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "app/caregiver/video/dm_video_manager.h"
#include "app/core/panel_navigation.h"
#include "engine/core/game_object.h"
#include "engine/net/http_client.h"
#include "engine/settings/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_walker.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/video/video_player.h"
#include "tests/app/caregiver/caregiver_screens.h"
#include "tests/support/log_capture.h"
#include "tests/support/stand_in_video_host.h"

namespace lumora {
namespace {

using testing::Child;
using testing::StandInVideoHost;
using testing::TestApp;
using testing::TextOf;

const char* const kPlayer = "Main:Canvas/DMVideoPanel/Player";
const char* const kVideo = "Main:Canvas/DMVideoPanel/Player/VideoPanel";
const char* const kOverlay = "Main:Canvas/DMVideoPanel/Player/PausePlay";
const char* const kLoadingText = "Main:Canvas/DMVideoPanel/LoadingText";

class DemoVideos : public ::testing::Test {
 protected:
  DemoVideos()
      : host(StandInVideoHost::BakedMedia(DefaultAssetsDir())), app([this](testing::TestEngine& e) {
          host.Configure(e.engine().service<engine::Settings>());
        }) {}

  // From home: the corner, its videos tile, the list.
  void OpenList() {
    child.ReachHome();
    ASSERT_TRUE(child.Tap("HomePanel/ParentCorner"));
    app.Step(0.6);
    ASSERT_TRUE(child.Tap("ParentCornerPanel/Resources"));
    ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("DMListPanel"); }, 2));
    app.Step(0.5);
  }
  void OpenVideo(const std::string& id) {
    ASSERT_TRUE(child.Tap("DMListPanel/Video_" + id));
    ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("DMVideoPanel"); }, 1));
  }
  // Until the loading display has gone (the reply came with a link) and the picture shows.
  bool Playing() {
    return app.RunUntil([&] {
      auto* image = app.Find(kVideo)->Get<engine::RawImage>();
      return !app.Find("Main:Canvas/DMVideoPanel/Loading")->activeSelf() && image->enabled() &&
             image->texture;
    });
  }
  engine::VideoPlayer& player() { return *app.Find(kVideo)->Get<engine::VideoPlayer>(); }
  // A tap on the picture, beside the overlay in its middle.
  void TapPicture() {
    const auto at = app.ScreenPointOf(*app.Find(kVideo));
    ASSERT_TRUE(at);
    app.TapScreen({at->x + 500, at->y});
  }
  bool Shown(const char* path) { return app.Find(path)->activeInHierarchy(); }
  // A screen point along the seek bar: 0 its left edge, 1 its right edge.
  engine::Vec2 AlongBar(float fraction) {
    engine::GameObject* bar = app.Find("Main:Canvas/DMVideoPanel/Seekbar/SeekbarProgress");
    const auto node = engine::CanvasWalker::NodeOf(*bar);
    const engine::Vec2 a = node->toScreen.Apply({node->rect.min.x, 0});
    const engine::Vec2 b = node->toScreen.Apply({node->rect.max.x, 0});
    return {a.x + (b.x - a.x) * fraction, a.y};
  }

  StandInVideoHost host;
  TestApp app;
  Child child{app};
};

TEST_F(DemoVideos, AVideoPlaysItsFirstLinkWithItsSoundAndItsEndReturnsToTheList) {
  OpenList();
  EXPECT_TRUE(app.DrawFrame());
  OpenVideo("play_together");
  EXPECT_EQ(app.navigation().dmVideo, "videos/play_together");
  EXPECT_TRUE(Shown(kLoadingText));
  ASSERT_TRUE(Playing());
  ASSERT_EQ(host.metadataRequests().size(), 1u);
  EXPECT_EQ(host.metadataRequests()[0].RequestLine(), "GET /videos/play_together HTTP/1.1");
  EXPECT_EQ(player().url, host.MediaUrl("play_together"));
  EXPECT_TRUE(player().isPlaying());
  EXPECT_TRUE(player().soundPlaying());
  EXPECT_FALSE(Shown(kLoadingText));
  // A tap on the picture shows the overlay over the playing video.
  app.Step(2);
  TapPicture();
  app.Step(0.6);
  EXPECT_TRUE(Shown(kOverlay));
  EXPECT_TRUE(app.DrawFrame());
  const double fill = app.Find("Main:Canvas/DMVideoPanel/Seekbar/SeekbarProgress")
                          ->Get<engine::Image>()
                          ->fillAmount;
  EXPECT_GT(fill, 0.1);
  EXPECT_LT(fill, 0.5);
  // To the end: the list comes back by itself half a second later, the picture let go.
  ASSERT_TRUE(app.StepUntil([&] { return !player().isPlaying(); }, 20));
  EXPECT_TRUE(app.PanelOn("DMVideoPanel"));
  app.Step(0.6);
  EXPECT_FALSE(app.PanelOn("DMVideoPanel"));
  EXPECT_TRUE(app.PanelOn("DMListPanel"));
  EXPECT_EQ(app.navigation().dmVideo, "");
  EXPECT_FALSE(app.Find(kVideo)->Get<engine::RawImage>()->enabled());
  EXPECT_EQ(player().texture(), nullptr);
  EXPECT_FALSE(player().soundPlaying());
  // The same video again is asked for again.
  OpenVideo("play_together");
  ASSERT_TRUE(Playing());
  EXPECT_EQ(host.metadataRequests().size(), 2u);
}

TEST_F(DemoVideos, TheSeekBarFollowsAPressAndADragAndTheOverlayPausesAndPlays) {
  OpenList();
  OpenVideo("plan_the_day");
  ASSERT_TRUE(Playing());
  const int64_t count = player().frameCount();
  ASSERT_GT(count, 100);
  app.TapScreen(AlongBar(0.75f));
  app.Frame();
  EXPECT_NEAR(player().frame(), count * 3 / 4, 3);
  EXPECT_TRUE(player().isPlaying());
  app.DragScreen(AlongBar(0.7f), AlongBar(0.25f));
  app.Frame();
  EXPECT_NEAR(player().frame(), count / 4, 3);
  // Beside the bar's ends: the first frame, and the last.
  app.TapScreen(AlongBar(-0.03f));
  app.Frame();
  EXPECT_LE(player().frame(), 1);
  app.TapScreen(AlongBar(0.5f));
  app.Frame();

  // The overlay: shown by a tap on the picture, it pauses, shows "play", and plays on.
  const auto& manager = *app.Find(kPlayer)->Get<DMVideoManager>();
  TapPicture();
  app.Step(0.6);
  ASSERT_TRUE(Shown(kOverlay));
  EXPECT_EQ(app.Find(kOverlay)->Get<engine::Image>()->sprite, manager.pause);
  ASSERT_TRUE(child.Tap("DMVideoPanel/Player/PausePlay"));
  app.Frame();
  EXPECT_FALSE(player().isPlaying());
  EXPECT_FALSE(player().soundPlaying());
  EXPECT_EQ(app.Find(kOverlay)->Get<engine::Image>()->sprite, manager.play);
  const int64_t held = player().frame();
  app.Step(1);
  EXPECT_EQ(player().frame(), held);
  EXPECT_TRUE(Shown(kOverlay));
  ASSERT_TRUE(child.Tap("DMVideoPanel/Player/PausePlay"));
  app.Frame();
  EXPECT_TRUE(player().isPlaying());
  EXPECT_TRUE(player().soundPlaying());
  app.Step(0.6);
  EXPECT_FALSE(Shown(kOverlay));
  // A second tap on the picture hides a shown overlay again.
  TapPicture();
  app.Step(0.6);
  ASSERT_TRUE(Shown(kOverlay));
  TapPicture();
  app.Step(0.6);
  EXPECT_FALSE(Shown(kOverlay));
  EXPECT_TRUE(player().isPlaying());
  // Beside the bar's right end: the end, and so back to the list.
  app.TapScreen(AlongBar(1.03f));
  ASSERT_TRUE(app.StepUntil([&] { return !player().isPlaying(); }, 1));
  app.Step(0.6);
  EXPECT_TRUE(app.PanelOn("DMListPanel"));
}

TEST_F(DemoVideos, BackMidVideoStopsItAndTheBackKeyLeavesTheListForTheCorner) {
  OpenList();
  for (const bool backKey : {false, true}) {
    OpenVideo("flashcards");
    ASSERT_TRUE(Playing());
    app.Step(1);
    if (backKey) {
      app.PressBack();
    } else {
      ASSERT_TRUE(child.Tap("DMVideoPanel/ButtonBack"));
    }
    app.Frame();
    EXPECT_FALSE(player().isPlaying());
    EXPECT_FALSE(player().soundPlaying());
    EXPECT_EQ(app.navigation().dmVideo, "");
    app.Step(0.3);
    EXPECT_TRUE(app.PanelOn("DMVideoPanel")) << "leaves after half a second";
    app.Step(0.3);
    EXPECT_FALSE(app.PanelOn("DMVideoPanel"));
    ASSERT_TRUE(app.PanelOn("DMListPanel"));
    EXPECT_FALSE(app.PanelOn("ParentCornerPanel")) << "one press, one screen";
    app.Step(0.5);
  }
  app.PressBack();
  app.Step(0.7);
  EXPECT_FALSE(app.PanelOn("DMListPanel"));
  EXPECT_TRUE(app.PanelOn("ParentCornerPanel"));
}

// What the loading display says when no video comes, and that Back still leaves.
struct FailureCase {
  const char* name;
  std::string token;
  bool closedHost;
  StandInVideoHost::Mode mode;
  const char* text;
  bool logged;  // "Could not get the data"
  bool asked;   // a request reached the host
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class DemoVideoFailure : public DemoVideos, public ::testing::WithParamInterface<FailureCase> {
 protected:
  DemoVideoFailure() {}
};

const FailureCase kFailures[] = {
    {"NoToken", "", false, StandInVideoHost::Mode::kServe, DMVideoManager::kNoTokenText, false,
     false},
    {"ConnectionRefused", StandInVideoHost::kToken, true, StandInVideoHost::Mode::kServe,
     DMVideoManager::kNotFetchedText, true, false},
    {"TokenRefused", StandInVideoHost::kToken, false, StandInVideoHost::Mode::kRefuse,
     DMVideoManager::kNotFetchedText, false, true},
    {"EmptyFiles", StandInVideoHost::kToken, false, StandInVideoHost::Mode::kEmptyFiles,
     DMVideoManager::kNotFetchedText, false, true},
    {"NotJson", StandInVideoHost::kToken, false, StandInVideoHost::Mode::kNotJson,
     DMVideoManager::kNotFetchedText, false, true},
};

TEST_P(DemoVideoFailure, KeepsTheLoadingDisplayWithWhatWentWrongAndBackStillLeaves) {
  const FailureCase& c = GetParam();
  auto& settings = app.engine().service<engine::Settings>();
  settings.videoToken = c.token;
  if (c.closedHost) {
    testing::StandInServer gone;
    settings.videoHostUrl = gone.Url("/");
  }
  host.SetMode(c.mode);
  testing::LogCapture log;
  OpenList();
  OpenVideo("spoken_word");
  auto& http = app.engine().service<engine::HttpClient>();
  ASSERT_TRUE(app.RunUntil([&] { return http.pending() == 0; }));
  app.Step(1.5);
  EXPECT_TRUE(Shown("Main:Canvas/DMVideoPanel/Loading"));
  EXPECT_TRUE(Shown(kLoadingText));
  EXPECT_EQ(TextOf(app, kLoadingText), c.text);
  EXPECT_EQ(log.Contains("Could not get the data"), c.logged);
  EXPECT_EQ(!host.metadataRequests().empty(), c.asked);
  EXPECT_FALSE(player().isPlaying());
  EXPECT_FALSE(log.Contains(StandInVideoHost::kToken));
  if (std::string(c.name) == "NoToken") {
    EXPECT_TRUE(app.DrawFrame());
  }
  ASSERT_TRUE(child.Tap("DMVideoPanel/ButtonBack"));
  app.Step(0.6);
  EXPECT_TRUE(app.PanelOn("DMListPanel"));
  EXPECT_FALSE(app.PanelOn("DMVideoPanel"));
}

INSTANTIATE_TEST_SUITE_P(Replies, DemoVideoFailure, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DemoVideos, AReplyThatComesAfterBackIsDroppedAndTheNextVideoPlaysItsOwn) {
  OpenList();
  host.SetDelay(1.0);
  OpenVideo("assign_a_lesson");
  app.Frame();
  ASSERT_TRUE(child.Tap("DMVideoPanel/ButtonBack"));
  app.Frame();
  // The reply arrives while the player is still leaving, and after: neither plays it.
  auto& http = app.engine().service<engine::HttpClient>();
  ASSERT_TRUE(app.RunUntil([&] { return http.pending() == 0; }));
  app.Step(0.6);
  EXPECT_TRUE(app.PanelOn("DMListPanel"));
  EXPECT_FALSE(player().isPlaying());
  EXPECT_TRUE(player().url.empty());
  host.SetDelay(0);
  OpenVideo("spoken_word");
  ASSERT_TRUE(Playing());
  EXPECT_EQ(player().url, host.MediaUrl("spoken_word"));
  EXPECT_EQ(host.metadataRequests().size(), 2u);
}

}  // namespace
}  // namespace lumora
