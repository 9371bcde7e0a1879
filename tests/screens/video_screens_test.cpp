// The videos as they play, the good-manners lesson's and the caregiver's, against the stand-in
// video host, and compared with their reference pictures at both screen sizes. The host's
// replies come on the frame after their request (StepAnswered), and the player shows the frame
// the app's clock asks for, so the picture is the same on every run.
#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "app/caregiver/lessons/good_manners_habits.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/settings/settings.h"
#include "engine/ui/raw_image.h"
#include "engine/video/video_player.h"
#include "tests/screens/screen_tour.h"
#include "tests/support/stand_in_video_host.h"

namespace lumora {
namespace {

using testing::ScreenTour;
using testing::StandInVideoHost;
using testing::StepAnswered;
using testing::StepAnsweredUntil;

// The host, made before the app that is pointed at it.
struct WithVideoHost {
  StandInVideoHost host{StandInVideoHost::BakedMedia(DefaultAssetsDir())};
};

class VideoScreens : protected WithVideoHost, public ScreenTour {
 protected:
  VideoScreens()
      : ScreenTour([this](testing::TestEngine& e) {
          host.Configure(e.engine().service<engine::Settings>());
        }) {}

  // Until the picture shows and the loading display has gone.
  bool Plays(const std::string& video, const std::string& loading) {
    return StepAnsweredUntil(app, [&] {
      engine::GameObject* panel = app.Find(video);
      engine::GameObject* wait = app.Find(loading);
      auto* image = panel ? panel->Get<engine::RawImage>() : nullptr;
      return image && image->enabled() && image->texture && wait && !wait->activeSelf();
    });
  }
};

TEST_P(VideoScreens, TheGoodMannersLessonPlaying) {
  ASSERT_NO_FATAL_FAILURE(ReachHome());
  ASSERT_TRUE(child.Tap("HomePanel/Library"));
  ASSERT_TRUE(child.Tap("LibraryPanel/TabSwitch"));
  ASSERT_TRUE(
      Open("LibraryPanel/ViewLessons/Content/GoodManners", "CategoryGoodMannersHabitsPanel"));
  ASSERT_TRUE(child.Tap("CategoryGoodMannersHabitsPanel/Tiles/Content/Tile_gmhlevel1"));
  const std::string ui = std::string(GoodMannersHabits::kSceneName) + ":LessonUI/";
  ASSERT_TRUE(Plays(std::string(GoodMannersHabits::kSceneName) + ":VideoUI/VideoArea/VideoPanel",
                    ui + "Loading"));
  // The cover has faded.
  ASSERT_TRUE(StepAnswered(app, 1.5));
  EXPECT_SCREEN(app, "lesson-good-manners");
}

TEST_P(VideoScreens, TheCaregiversPlayerPlayingAndPaused) {
  ASSERT_NO_FATAL_FAILURE(ReachHome());
  ASSERT_TRUE(Open("HomePanel/ParentCorner", "ParentCornerPanel"));
  app.Step(0.6);
  ASSERT_TRUE(Open("ParentCornerPanel/Resources", "DMListPanel"));
  app.Step(0.5);
  ASSERT_TRUE(Open("DMListPanel/Video_play_together", "DMVideoPanel"));
  const std::string video = "Main:Canvas/DMVideoPanel/Player/VideoPanel";
  ASSERT_TRUE(Plays(video, "Main:Canvas/DMVideoPanel/Loading"));
  ASSERT_TRUE(StepAnswered(app, 1));
  EXPECT_SCREEN(app, "caregiver-video-playing");
  // A tap on the picture brings the overlay; its button pauses.
  ASSERT_TRUE(child.Tap("DMVideoPanel/Player/VideoPanel"));
  ASSERT_TRUE(child.Tap("DMVideoPanel/Player/PausePlay"));
  app.Step(0.6);
  EXPECT_FALSE(app.Find(video)->Get<engine::VideoPlayer>()->isPlaying());
  EXPECT_SCREEN(app, "caregiver-video-paused");
}

INSTANTIATE_TEST_SUITE_P(Sizes, VideoScreens, ::testing::ValuesIn(testing::kLayoutSizes),
                         testing::SizeParamName());

}  // namespace
}  // namespace lumora
