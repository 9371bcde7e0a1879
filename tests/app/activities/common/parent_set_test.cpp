/*
 * Runs a small fixture activity on the shared activity base and checks what appears on screen,
 * what is spoken and how time moves its animations. Most tests set the set number, load the scene
 * over the app, then step the clock until the fixture's shown counter reaches the activity they
 * need, and only then read its objects. The rest cover the shuffle, the scaling by screen shape,
 * and a start where the controller or the mirroring component is absent.
 */
#include "app/activities/common/parent_set.h"

#include <gtest/gtest.h>

#include "app/activities/common/activity_host.h"
#include "app/core/media_speech.h"
#include "app/core/panel_navigation.h"
#include "app/core/play_session.h"
#include "app/mirror/web_sockets_manager.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/support/fixture_activity.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::FixtureActivity;

// The fixture activity scene opened over the main scene.
class ActivityBase : public ::testing::Test {
 protected:
  explicit ActivityBase(engine::ScreenSize size = {1920, 1080}) : app(size) {}
  // Returns a pointer the scene owns, good only while the scene stays loaded. The load is checked
  // with EXPECT because a fatal assertion cannot be used in a function that returns a value.
  FixtureActivity* Open() {
    app.play().setNumber = 1201;
    EXPECT_TRUE(app.LoadScene("ActivityFixture"));
    return app.scenes().Get("ActivityFixture")->FindFirst<FixtureActivity>();
  }
  testing::TestApp app;
};

TEST_F(ActivityBase, TheSceneStartsAsTheBaseSaysAndShowsItsFirstActivity) {
  FixtureActivity* c = Open();
  ASSERT_TRUE(c && c->started);
  EXPECT_FALSE(app.navigation().MainCamera->activeSelf());  // the scene's own camera takes over
  EXPECT_TRUE(c->isLoadingPlaying);
  auto* cover = c->imageTransition->Get<engine::Image>();
  // The cover's alpha is read before time is stepped, so the later comparison shows that it has
  // begun to fade by the time the first activity is shown.
  const float before = cover->color.a;
  ASSERT_TRUE(app.StepUntil([&] { return c->shown == 1; }, 3));
  EXPECT_LT(cover->color.a, before);
  app.Step(0.3);
  EXPECT_FALSE(c->imageTransition->activeSelf());  // hidden 0.5 s into the display
  // Pictures load one at a time, each on a later frame than the one before.
  ASSERT_EQ(c->loadOrder, (std::vector<std::string>{"lion", "cat"}));
  EXPECT_LT(c->loadTimes[0], c->loadTimes[1]);
  EXPECT_EQ(c->picture1->Get<engine::SpriteRenderer>()->sprite->key, "lion");
  EXPECT_GT(c->picture1->Get<engine::SpriteRenderer>()->color.a, 0);  // fading in
  EXPECT_FALSE(c->isLoadingPlaying);
  EXPECT_FALSE(c->loading->activeSelf());
  EXPECT_TRUE(c->picture2->Get<engine::BoxCollider2D>()->enabled());
  EXPECT_EQ(app.voice().texts(), std::vector<std::string>{"Tap the lion."});
}

TEST_F(ActivityBase, AnInstructionIsNotSpokenAgainWhenTheNextHasTheSameText) {
  FixtureActivity* c = Open();
  app.StepUntil([&] { return c->shown == 1; }, 3);
  c->NextActivity();
  app.StepUntil([&] { return c->shown == 2; }, 3);
  // The second picture of activity 2 fails to load: its object keeps its sprite.
  EXPECT_EQ(c->picture2->Get<engine::SpriteRenderer>()->sprite->key, "cat");
  c->NextActivity();
  app.StepUntil([&] { return c->shown == 3; }, 3);
  // Three activities were shown but only two texts were spoken: the repeated one is left out.
  EXPECT_EQ(app.voice().texts(), (std::vector<std::string>{"Tap the lion.", "Tap the apple."}));
}

TEST_F(ActivityBase, DisplayOperationsActAtOnce) {
  FixtureActivity* c = Open();
  app.StepUntil([&] { return c->shown == 1; }, 3);
  const float alpha = c->picture1->Get<engine::SpriteRenderer>()->color.a;
  c->SetFadingState(c->picture1, 2);  // neither in nor out: nothing
  app.Step(0.5);
  // The picture was still fading in when the unknown state was given, so its alpha may rise or
  // hold, but must not fall.
  EXPECT_GE(c->picture1->Get<engine::SpriteRenderer>()->color.a, alpha);
  c->SetColliderListState({c->picture1, c->picture2}, false);
  EXPECT_FALSE(c->picture1->Get<engine::BoxCollider2D>()->enabled());
  c->SetRotation(c->picture2, {0, 90, 0});
  EXPECT_EQ(c->picture2->transform().eulerAngles(), (engine::Vec3{0, 90, 0}));
  c->InitFinished();  // hidden already: nothing
  c->InitFinished();
  EXPECT_FALSE(c->loadingText->activeSelf());
}

TEST_F(ActivityBase, TheAnimatorCarriesTimeOverAndPlaysOnlyTheHighestRanked) {
  FixtureActivity* c = Open();
  // The frames arrive some time after the start; the checks below index into them, so the test
  // waits for the download first.
  ASSERT_TRUE(app.StepUntil([&] { return app.media().downloadedAnimations; }, 60));
  app.StepUntil([&] { return c->shown == 1; }, 3);
  // All three flags are on at once, and the loading picture is the one that must move.
  c->isLoadingPlaying = true;
  c->isCelebrationPlaying = true;
  c->isInstructionPlaying = true;
  c->currentFrame = 0;
  c->timer = 0;
  // The period is 0.04 s, so 0.1 s would cover two animation frames, yet one app frame advances
  // only one: 0.1 - 0.04 leaves 0.06.
  app.LongFrame(0.1);  // one frame of 0.1 s advances one animation frame, 0.06 s left over
  EXPECT_EQ(c->currentFrame, 1);
  EXPECT_NEAR(c->timer, 0.06f, 1e-4);
  EXPECT_EQ(c->loadingAnim->Get<engine::Image>()->sprite, app.media().penguinWaveAnimation[1]);
  // 0.06 + 0.001 = 0.061 is still over the period, so frame 1 becomes 2.
  app.LongFrame(0.001);  // the carried-over time makes even a short frame advance
  EXPECT_EQ(c->currentFrame, 2);

  c->isLoadingPlaying = false;
  c->StopCelebrationPlaying();  // the instruction goes on from frame 0
  c->timer = 0.04f;             // exactly the frame period: advances
  // A frame of no length adds nothing to the timer, so the advance shows that reaching the period
  // is enough, without passing it.
  app.LongFrame(0.0);
  EXPECT_EQ(c->currentFrame, 1);
  EXPECT_EQ(c->instructionAnim->Get<engine::Image>()->sprite, app.media().clickOptionAnimation[1]);
}

TEST_F(ActivityBase, AnAnimationThatDoesNotLoopStopsAfterItsLastFrame) {
  FixtureActivity* c = Open();
  ASSERT_TRUE(app.StepUntil([&] { return app.media().downloadedAnimations; }, 60));
  app.StepUntil([&] { return c->shown == 1; }, 3);
  c->loop = false;
  c->isCelebrationPlaying = true;
  c->currentFrame = 0;
  const int frames = static_cast<int>(app.media().penguinJumpAnimation.size());
  // One step more than there are frames, each a full period long, so the run goes past the last
  // frame, where a looping animation would begin again.
  for (int i = 0; i < frames + 1; ++i) app.LongFrame(0.04);
  EXPECT_FALSE(c->isCelebrationPlaying);
  EXPECT_EQ(c->currentFrame, 0);
}

TEST(ActivityBaseShuffle, KeepsShortListsAndSwapsTwoAboutHalfTheTime) {
  std::vector<int> none, one{1};
  ParentSet::Shuffle(none);
  ParentSet::Shuffle(one);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(one, std::vector<int>{1});
  int swapped = 0;
  for (int i = 0; i < 2000; ++i) {
    std::vector<int> two{1, 2};
    ParentSet::Shuffle(two);
    swapped += two[0] == 2;
  }
  // A fair swap gives 1000 in 2000 runs with a standard deviation of about 22, so a margin of 120
  // is over five deviations and chance should hardly ever fail it.
  EXPECT_NEAR(swapped, 1000, 120);
}

struct FactorCase {
  int w, h;
  // The screen's width over height, divided by 16/9: 2048x1536 gives 1.333 / 1.778 = 0.75, and
  // 2340x1080 gives 2.167 / 1.778 = 1.21875.
  float factor;
};

class ActivityBaseFactor : public ::testing::TestWithParam<FactorCase> {};

TEST_P(ActivityBaseFactor, ScalesEveryListedObjectAndEveryPositionOfEveryList) {
  const FactorCase c = GetParam();
  testing::TestApp app({c.w, c.h});
  EXPECT_FLOAT_EQ(app.activityHost().ResolutionFactor(), c.factor);
  app.play().setNumber = 1201;
  ASSERT_TRUE(app.LoadScene("ActivityFixture"));
  auto* f = app.scenes().Get("ActivityFixture")->FindFirst<FixtureActivity>();
  app.Frame();
  EXPECT_FLOAT_EQ(f->picture1->transform().localScale().x, 0.5f * c.factor);
  EXPECT_FLOAT_EQ(f->otherSlots[0].y, 2 * c.factor);
  // Depth is scaled along with the rest: at 0.75 the slot's y of 2 becomes 1.5 and its z of 1
  // becomes 0.75.
  EXPECT_FLOAT_EQ(f->otherSlots[0].z, 1 * c.factor);
  // Only the distance from the centre is compared, so the slot may lie on either side.
  EXPECT_FLOAT_EQ(std::abs(f->slots[0].x), 4 * c.factor);
}

INSTANTIATE_TEST_SUITE_P(Screens, ActivityBaseFactor,
                         ::testing::Values(FactorCase{1920, 1080, 1.0f},
                                           FactorCase{2048, 1536, 0.75f},
                                           FactorCase{2340, 1080, 1.21875f}),
                         [](const auto& info) {
                           // Test names take only letters, digits and underscores, so the sizes
                           // are joined by an "x", as in 2048x1536.
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

TEST(ActivityBaseStart, WithoutTheControllerTheSceneGoesNoFurther) {
  // The bare engine is used here, not the whole app, so the fixture scene finds no controller. The
  // load itself still succeeds; it is the activity's start that stops.
  testing::TestEngine t;
  // Capture begins before the load, so a message logged while the scene starts is caught.
  testing::LogCapture logs;
  ASSERT_TRUE(t.LoadScene("ActivityFixture"));
  t.Step(1);
  auto* f = t.scenes().Get("ActivityFixture")->FindFirst<FixtureActivity>();
  EXPECT_FALSE(f->started);
  EXPECT_TRUE(logs.Contains("GAME MANAGER NOT FOUND"));
  EXPECT_EQ(f->shown, 0);
}

TEST(ActivityBaseStart, TheSceneHoldsTheMirroringComponentOfTheMainScene) {
  testing::TestApp app;
  app.play().setNumber = 1201;
  ASSERT_TRUE(app.LoadScene("ActivityFixture"));
  auto* f = app.scenes().Get("ActivityFixture")->FindFirst<FixtureActivity>();
  ASSERT_TRUE(f && f->started);
  // Compares addresses: the scene must hold the app's own component, not another of the same type.
  EXPECT_EQ(f->_webSocketsManager, &app.mirror());
}

TEST(ActivityBaseStart, WithoutTheMirroringComponentTheSceneRunsAndSendsNothing) {
  testing::TestApp app;
  app.scenes().Get("Main")->Destroy(app.mirror().gameObject());
  // A frame runs between the destruction and the load, so the component is gone before the
  // activity scene starts.
  app.Frame();
  app.play().setNumber = 1201;
  ASSERT_TRUE(app.LoadScene("ActivityFixture"));
  auto* f = app.scenes().Get("ActivityFixture")->FindFirst<FixtureActivity>();
  EXPECT_TRUE(app.StepUntil([&] { return f->shown == 1; }, 3));
  EXPECT_FALSE(f->_webSocketsManager);
}

}  // namespace
}  // namespace lumora
