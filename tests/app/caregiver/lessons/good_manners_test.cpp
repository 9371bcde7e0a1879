// The good-manners videos, opened by taps from the library's lessons and played against the
// stand-in video host on loopback.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/caregiver/lessons/good_manners_habits.h"
#include "app/caregiver/video/video_host_client.h"
#include "app/core/lesson_launcher.h"
#include "app/core/play_session.h"
#include "app/core/progress.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene.h"
#include "engine/json/json_fields.h"
#include "engine/net/http_client.h"
#include "engine/settings/settings.h"
#include "engine/ui/raw_image.h"
#include "engine/video/video_player.h"
#include "tests/app/caregiver/caregiver_screens.h"
#include "tests/support/child.h"
#include "tests/support/log_capture.h"
#include "tests/support/stand_in_video_host.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::Child;
using testing::StandInVideoHost;
using testing::TestApp;
using testing::TextOf;

constexpr const char* kMenu = "CategoryGoodMannersHabitsPanel";
constexpr const char* kScene = GoodMannersHabits::kSceneName;

long Count(const std::vector<std::string>& clips, const std::string& clip) {
  return std::count(clips.begin(), clips.end(), clip);
}

std::string Path(const std::string& part) { return std::string(kScene) + ":LessonUI/" + part; }

class GoodMannersLesson : public ::testing::Test {
 protected:
  GoodMannersLesson()
      : host(StandInVideoHost::BakedMedia(DefaultAssetsDir())), app([this](testing::TestEngine& e) {
          host.Configure(e.engine().service<engine::Settings>());
        }) {}

  GoodMannersHabits* lesson() {
    engine::Scene* s = app.scenes().Get(kScene);
    return s ? s->FindFirst<GoodMannersHabits>() : nullptr;
  }
  engine::VideoPlayer& player() { return *lesson()->player(); }
  void OpenMenu() {
    child.ReachHome();
    ASSERT_TRUE(child.Tap("HomePanel/Library"));
    ASSERT_TRUE(child.Tap("LibraryPanel/TabSwitch"));
    ASSERT_TRUE(child.Tap("LibraryPanel/ViewLessons/Content/GoodManners"));
    ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn(kMenu); }));
  }
  void Open(const std::string& level) {
    OpenMenu();
    ASSERT_TRUE(child.Tap(std::string(kMenu) + "/Tiles/Content/Tile_" + level));
    ASSERT_TRUE(app.StepUntil([&] { return lesson() != nullptr; }, 2));
  }
  bool LoadingShown() { return app.Find(Path("Loading"))->activeSelf(); }
  // Until video `name` plays with its picture shown and the loading display gone: up to
  // `seconds` on the app's clock until it plays or is asked for, then, while the host
  // answers, on the real clock.
  bool PlaysVideo(const std::string& name, double seconds = 10) {
    auto plays = [&] {
      auto* image = lesson() ? lesson()->image() : nullptr;
      return image && player().url == host.MediaUrl(name) && player().isPlaying() &&
             image->enabled() && image->texture && !LoadingShown();
    };
    auto& http = app.engine().service<engine::HttpClient>();
    return app.StepUntil([&] { return plays() || http.pending() > 0; }, seconds) &&
           app.RunUntil(plays);
  }
  std::vector<std::string> Asked() {
    std::vector<std::string> out;
    for (const auto& r : host.metadataRequests()) out.push_back(r.target);
    return out;
  }
  bool BackInMenu() {
    return app.StepUntil([&] { return !app.SceneLoaded(kScene) && app.PanelOn(kMenu); }, 2);
  }

  StandInVideoHost host;
  TestApp app;
  Child child{app};
};

TEST_F(GoodMannersLesson, ALevelPlaysItsVideosOneAfterAnotherThenVictoryAndTheMenu) {
  Open("gmhlevel1");
  EXPECT_TRUE(LoadingShown());
  ASSERT_TRUE(PlaysVideo("please_thank_you"));
  // The video fills the screen in 16:9 steps, below its parent's height less 27.
  const engine::Vec2 size = lesson()->videoPanel->rectTransform()->size();
  EXPECT_EQ(size.x, 480 + 29 * 48);
  EXPECT_EQ(size.y, 270 + 29 * 27);
  EXPECT_TRUE(player().soundPlaying());
  app.Step(1);  // the cover has faded
  EXPECT_TRUE(app.DrawFrame());
  // The end of each video brings the next one, asked of the host in turn.
  ASSERT_TRUE(PlaysVideo("wash_hands", 20));
  ASSERT_TRUE(PlaysVideo("say_hello", 20));
  EXPECT_EQ(Asked(), (std::vector<std::string>{"/videos/please_thank_you", "/videos/wash_hands",
                                               "/videos/say_hello"}));
  EXPECT_EQ(Count(app.playedClips(), "victory"), 0);
  ASSERT_TRUE(app.StepUntil([&] { return Count(app.playedClips(), "victory") == 1; }, 20));
  EXPECT_FALSE(player().isPlaying());
  ASSERT_TRUE(BackInMenu());
  EXPECT_EQ(app.lessons().goodMannersHabitsCategory, "");
  EXPECT_EQ(host.metadataRequests().size(), 3u);
}

TEST_F(GoodMannersLesson, PausePreviousAndNextPlayTheChosenVideoAndDropTheReplyLeftBehind) {
  Open("gmhlevel2");
  ASSERT_TRUE(PlaysVideo("brush_teeth"));
  app.Step(1);
  ASSERT_TRUE(child.Tap(Path("ButtonPause")));
  app.Frame();
  EXPECT_FALSE(player().isPlaying());
  EXPECT_FALSE(player().soundPlaying());
  const int64_t held = player().frame();
  app.Step(1);
  EXPECT_EQ(player().frame(), held);
  EXPECT_FALSE(app.Find(Path("PausePanel/ButtonPrevious"))->activeSelf()) << "the first video";
  EXPECT_TRUE(app.DrawFrame());

  // Next with a slow host, then Previous at once: the reply for the video left behind comes
  // but never plays.
  host.SetDelay(0.5);
  ASSERT_TRUE(child.Tap(Path("PausePanel/ButtonNext")));
  EXPECT_EQ(lesson()->currentActivity, 1);
  EXPECT_TRUE(LoadingShown());
  // The two requests go out on connections of their own: let the first reach the host before
  // the second is made, so the host sees them in the order the child chose.
  ASSERT_TRUE(app.RunUntil([&] { return host.metadataRequests().size() == 2; }));
  ASSERT_TRUE(child.Tap(Path("PausePanel/ButtonPrevious")));
  EXPECT_EQ(lesson()->currentActivity, 0);
  bool leftBehindPlayed = false;
  auto& http = app.engine().service<engine::HttpClient>();
  ASSERT_TRUE(app.RunUntil([&] {
    leftBehindPlayed |= player().url == host.MediaUrl("cover_sneeze");
    return http.pending() == 0 && player().url == host.MediaUrl("brush_teeth");
  }));
  host.SetDelay(0);
  EXPECT_EQ(Asked(), (std::vector<std::string>{"/videos/brush_teeth", "/videos/cover_sneeze",
                                               "/videos/brush_teeth"}));
  // Chosen behind the open panel, it waits there once its picture shows.
  app.Step(3.2);
  EXPECT_FALSE(leftBehindPlayed);
  EXPECT_EQ(player().url, host.MediaUrl("brush_teeth"));
  EXPECT_FALSE(player().isPlaying());
  EXPECT_TRUE(lesson()->image()->enabled());
  EXPECT_TRUE(lesson()->isPauseVisible);
  // Play closes the panel and the video goes on.
  ASSERT_TRUE(child.Tap(Path("PausePanel/ButtonPlay")));
  app.Step(0.6);
  EXPECT_TRUE(player().isPlaying());
  EXPECT_TRUE(player().soundPlaying());
  EXPECT_FALSE(app.Find(Path("PausePanel"))->activeSelf());
  EXPECT_FALSE(lesson()->isPauseVisible);
}

TEST_F(GoodMannersLesson, AsTheDailyLessonItsLastVideoEndsInTheLibrary) {
  app.progress().parentAssignedLessonLevel = "gmlevel3";
  child.ReachHome();
  ASSERT_TRUE(child.Tap("HomePanel/Library"));
  ASSERT_TRUE(child.Tap("LibraryPanel/DailyLessons"));
  ASSERT_TRUE(app.StepUntil([&] { return lesson() != nullptr; }, 2));
  ASSERT_TRUE(PlaysVideo("wait_your_turn"));
  // To the last video by the pause panel, whose next button goes on the last one.
  ASSERT_TRUE(child.Tap(Path("ButtonPause")));
  ASSERT_TRUE(child.Tap(Path("PausePanel/ButtonNext")));
  ASSERT_TRUE(child.Tap(Path("PausePanel/ButtonNext")));
  EXPECT_FALSE(app.Find(Path("PausePanel/ButtonNext"))->activeSelf());
  EXPECT_TRUE(app.Find(Path("PausePanel/ButtonPrevious"))->activeSelf());
  ASSERT_TRUE(child.Tap(Path("PausePanel/ButtonPlay")));
  ASSERT_TRUE(PlaysVideo("share_toys"));
  ASSERT_TRUE(app.StepUntil([&] { return Count(app.playedClips(), "victory") == 1; }, 20));
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(kScene); }, 2));
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("LibraryPanel"); }, 2));
  EXPECT_FALSE(app.play()._dailyLessonsMode);
  EXPECT_FALSE(app.PanelOn(kMenu));
}

TEST_F(GoodMannersLesson, TheBackKeyStopsTheVideoAndLeavesOnce) {
  Open("gmhlevel4");
  ASSERT_TRUE(PlaysVideo("tidy_up"));
  app.Step(1);
  app.PressBack();
  app.Frame();
  EXPECT_FALSE(player().isPlaying());
  EXPECT_FALSE(player().soundPlaying());
  // A second press, and the back button, while it leaves change nothing.
  app.PressBack();
  app.Frame();
  ASSERT_TRUE(BackInMenu());
  EXPECT_EQ(Count(app.playedClips(), "victory"), 0);
  // The menu stays: the back key has not gone on to the library.
  app.Step(0.5);
  EXPECT_TRUE(app.PanelOn(kMenu));
  EXPECT_EQ(host.metadataRequests().size(), 1u);
}

// What the loading display says when no video comes, and that Back still leaves.
TEST_F(GoodMannersLesson, WithoutAVideoTheLoadingDisplayStaysAndTellsWhyWhileBackLeaves) {
  struct Case {
    const char* name;
    std::string token;
    bool closedHost;
    StandInVideoHost::Mode mode;
    const char* text;
    bool logged;  // "Could not get the data"
  };
  const Case cases[] = {
      {"no token", "", false, StandInVideoHost::Mode::kServe, VideoLink::kNoTokenText, false},
      {"connection refused", StandInVideoHost::kToken, true, StandInVideoHost::Mode::kServe,
       VideoLink::kNotFetchedText, true},
      {"token refused", StandInVideoHost::kToken, false, StandInVideoHost::Mode::kRefuse,
       VideoLink::kNotFetchedText, false},
  };
  OpenMenu();
  auto& settings = app.engine().service<engine::Settings>();
  const std::string served = settings.videoHostUrl;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings.videoToken = c.token;
    if (c.closedHost) {
      testing::StandInServer gone;  // closed again before the request
      settings.videoHostUrl = gone.Url("/");
    } else {
      settings.videoHostUrl = served;
    }
    host.SetMode(c.mode);
    testing::LogCapture log;
    ASSERT_TRUE(child.Tap(std::string(kMenu) + "/Tiles/Content/Tile_gmhlevel1"));
    auto& http = app.engine().service<engine::HttpClient>();
    ASSERT_TRUE(app.StepUntil([&] { return lesson() != nullptr; }, 2));
    ASSERT_TRUE(app.RunUntil([&] { return http.pending() == 0; }));
    app.Step(3.5);
    EXPECT_TRUE(LoadingShown());
    EXPECT_EQ(TextOf(app, Path("Loading/LoadingText")), c.text);
    EXPECT_EQ(log.Contains("Could not get the data"), c.logged);
    EXPECT_FALSE(log.Contains(StandInVideoHost::kToken));
    EXPECT_FALSE(player().isPlaying());
    EXPECT_FALSE(lesson()->image()->enabled());
    ASSERT_TRUE(child.Tap(Path("ButtonBack")));
    ASSERT_TRUE(BackInMenu());
  }
}

// A level string outside the table plays level 1; a level without videos keeps the loading
// display and Back leaves (a scene whose lists are emptied).
TEST_F(GoodMannersLesson, AnUnknownLevelPlaysTheFirstAndAnEmptyLevelWaitsForBack) {
  child.ReachHome();
  app.lessons().OpenGoodMannersHabits("gmhlevel9");
  ASSERT_TRUE(app.StepUntil([&] { return lesson() != nullptr; }, 2));
  ASSERT_TRUE(PlaysVideo("please_thank_you"));
  lesson()->Back();
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(kScene); }, 2));

  std::ifstream in(DefaultContentDir() / "scenes" / (std::string(kScene) + ".json"));
  engine::Json scene = engine::Json::parse(in);
  for (auto& o : scene["objects"]) {
    if (o["name"] != "Controller") continue;
    for (auto& c : o["components"]) {
      if (c["type"] == kScene) c["fields"]["_activitiesGMHLevel1"] = engine::Json::array();
    }
  }
  app.scenes().ProvideScene(kScene, scene);
  app.lessons().OpenGoodMannersHabits("gmhlevel1");
  ASSERT_TRUE(app.StepUntil([&] { return lesson() != nullptr; }, 2));
  app.Step(2);
  EXPECT_TRUE(LoadingShown());
  EXPECT_EQ(host.metadataRequests().size(), 1u);
  EXPECT_FALSE(app.Find(Path("PausePanel"))->activeSelf());
  ASSERT_TRUE(child.Tap(Path("ButtonPause")));
  app.Step(0.3);
  EXPECT_FALSE(app.Find(Path("PausePanel/ButtonNext"))->activeSelf());
  ASSERT_TRUE(child.Tap(Path("PausePanel/ButtonPlay")));
  ASSERT_TRUE(child.Tap(Path("ButtonBack")));
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(kScene); }, 2));
}

}  // namespace
}  // namespace lumora
