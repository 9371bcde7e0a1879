/*
 * Checks the easing curves as plain functions, then the tween manager on a real object in a
 * headless scene. Each tween test starts a tween, advances the engine by frames or seconds and
 * compares the object with values worked out by hand. Between them they cover how a tween ends: by
 * running out, by being killed through its handle, or by losing its target.
 */
#include "engine/tween/tween_manager.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "tests/support/test_engine.h"

namespace lumora::engine {
namespace {

struct EaseCase {
  const char* name;
  Ease ease;
  // Expected values at progress 0, 0.5 and 1.
  float at0, at50, at100;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, AtStartMiddleAndEnd) {
  const EaseCase c = GetParam();
  EXPECT_FLOAT_EQ(Evaluate(c.ease, 0.0f), c.at0);
  EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.at50, 1e-5);
  EXPECT_FLOAT_EQ(Evaluate(c.ease, 1.0f), c.at100);
}

// The default curve gives 0.75 at half time, so it runs ahead of the linear one. The last argument
// names each test after its case, so the names must be unique and made only of characters that
// GoogleTest allows.
INSTANTIATE_TEST_SUITE_P(Eases, EaseValues,
                         ::testing::Values(EaseCase{"Default", Ease::kDefault, 0, 0.75f, 1},
                                           EaseCase{"Linear", Ease::kLinear, 0, 0.5f, 1},
                                           EaseCase{"InOutBack", Ease::kInOutBack, 0, 0.5f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The three sampled points can't tell this curve from the linear one, since both give 0, 0.5 and
// 1. Leaving the range 0 to 1 near the ends is what sets it apart.
TEST(Eases, InOutBackOvershootsNearTheEnds) {
  EXPECT_LT(Evaluate(Ease::kInOutBack, 0.1f), 0.0f);
  EXPECT_GT(Evaluate(Ease::kInOutBack, 0.9f), 1.0f);
}

struct Fixture {
  testing::TestEngine t;
  // Members are initialised in the order declared: the scene needs the engine, and the object
  // needs the scene.
  Scene& scene = t.scenes().CreateScene("S");
  GameObject& go = scene.CreateObject("Thing");
  TweenManager& tweens = t.engine().tweens();
};

TEST(Tweens, MoveReachesItsValuesAtZeroHalfAndFull) {
  Fixture f;
  f.tweens.Move(f.go, {10, 0, 0}, 1.0f, Ease::kLinear);
  f.t.Frame();  // the tween's first frame: it starts from where the object stands
  EXPECT_NEAR(f.go.transform().position().x, 10.0f / 60, 1e-4);
  // With 60 frames a second, one frame and then 29 make 30, half of the one-second tween, so x is
  // 5. The next half second brings it to 10.
  f.t.Step(29.0 / 60);
  EXPECT_NEAR(f.go.transform().position().x, 5.0f, 1e-3);
  f.t.Step(0.5);
  EXPECT_FLOAT_EQ(f.go.transform().position().x, 10.0f);
  EXPECT_EQ(f.tweens.activeCount(), 0u);
}

TEST(Tweens, KillStopsWhereItStandsWithoutCompleting) {
  Fixture f;
  bool completed = false;
  TweenHandle h = f.tweens.Move(f.go, {10, 0, 0}, 1.0f, Ease::kLinear);
  h.OnComplete([&] { completed = true; });
  f.t.Step(0.5);
  const float x = f.go.transform().position().x;
  h.Kill();
  f.t.Step(1.0);
  EXPECT_FLOAT_EQ(f.go.transform().position().x, x);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(h.active());
}

TEST(Tweens, CompletionRunsOnceAtTheEnd) {
  Fixture f;
  int completed = 0;
  // The final count of 1 shows that this callback never ran.
  f.tweens.MoveAnchored(f.go, {1, 1}, 0.25f).OnComplete([&] { ++completed; });
  EXPECT_FALSE(f.go.rectTransform());  // no rectangle: nothing to move, nothing to complete
  f.go.AddRectTransform();
  f.tweens.MoveAnchored(f.go, {100, 50}, 0.25f).OnComplete([&] { ++completed; });
  f.t.Step(1.0);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(f.go.rectTransform()->anchoredPosition, (Vec2{100, 50}));
}

// From 350 to 10 the short way is 20 degrees forward, so half time stands at 360. The end must
// read exactly 10, not the equivalent 370.
TEST(Tweens, RotationTakesTheShortestWayAndEndsExactly) {
  Fixture f;
  f.go.transform().SetEulerAngles({0, 350, 0});
  f.tweens.Rotate(f.go, {0, 10, 0}, 1.0f, Ease::kLinear);
  f.t.Step(0.5);
  const float y = f.go.transform().eulerAngles().y;
  EXPECT_NEAR(y, 360.0f, 0.5f);  // through 0, not back through 180
  f.t.Step(0.6);
  EXPECT_EQ(f.go.transform().eulerAngles(), (Vec3{0, 10, 0}));
}

TEST(Tweens, FadeDrivesAlpha) {
  Fixture f;
  Color c{1, 1, 1, 0};
  // The tween writes into this local, so it must outlive the tween. The steps add up to 0.55
  // seconds, past the 0.5 that the fade takes.
  f.tweens.Fade(f.go, c, 1.0f, 0.5f, Ease::kLinear);
  f.t.Step(0.25);
  EXPECT_NEAR(c.a, 0.5f, 0.02f);
  f.t.Step(0.3);
  EXPECT_FLOAT_EQ(c.a, 1.0f);
}

TEST(Tweens, PunchSwingsBothWaysAndEndsExactlyAtRest) {
  Fixture f;
  f.go.transform().SetPosition({2, 3, 0});
  f.tweens.Punch(f.go, {0.5f, 0, 0}, 0.5f, 10, 1);
  float minX = 2, maxX = 2;
  // Thirty frames are the punch's whole half second. The swing must pass 0.3 on one side of x = 2
  // and 0.1 on the other, then land exactly on the start.
  for (int i = 0; i < 30; ++i) {
    f.t.Frame();
    minX = std::min(minX, f.go.transform().position().x);
    maxX = std::max(maxX, f.go.transform().position().x);
  }
  EXPECT_GT(maxX, 2.3f);
  EXPECT_LT(minX, 1.9f);
  EXPECT_EQ(f.go.transform().position(), (Vec3{2, 3, 0}));
}

TEST(Tweens, AKilledPunchLeavesTheObjectAtRest) {
  Fixture f;
  f.go.transform().SetPosition({2, 3, 0});
  TweenHandle h = f.tweens.Punch(f.go, {0.5f, 0, 0}, 0.5f);
  f.t.Step(0.1);
  EXPECT_NE(f.go.transform().position(), (Vec3{2, 3, 0}));
  // Unlike a killed move, which stays where it was, a killed punch puts the object back at once,
  // with no frame in between.
  h.Kill();
  EXPECT_EQ(f.go.transform().position(), (Vec3{2, 3, 0}));
}

TEST(Tweens, DestroyingTheTargetKillsItsTweens) {
  Fixture f;
  f.tweens.Move(f.go, {10, 0, 0}, 1.0f);
  f.scene.Destroy(f.go);
  f.t.Frame();
  f.t.Frame();
  EXPECT_EQ(f.tweens.activeCount(), 0u);
}

}  // namespace
}  // namespace lumora::engine
