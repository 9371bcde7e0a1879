#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/activities/premaths/premaths_line_scenes.h"
#include "tests/app/activities/lines/line_scene_play.h"
#include "tests/support/fixture_app.h"

namespace lumora {
namespace {

using testing::Child;
using testing::LinePlay;

// On a 4:3 screen both columns move in by the resolution factor, so every picture is on screen
// and can be joined.
TEST(PreMathsLinesScreen, AFourByThreeScreenScalesBothColumnsAndPlaysThrough) {
  testing::FixtureApp app({1440, 1080});
  Child child(app);
  app.OpenSet(674);
  LinePlay play(app, child, "PreMaths7");
  ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
  const float f = 0.75f;
  for (const auto& list : play.m().places) {
    for (const auto& p : list) EXPECT_NEAR(std::abs(p.x), 5.2f * f, 1e-4f);
  }
  for (int i = 0; i < 5; ++i) ASSERT_NO_FATAL_FAILURE(play.PlayActivity());
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded("PreMaths7"); }, 15));
  EXPECT_EQ(app.doneList(), std::vector<int>{674});
}

// Sizes: questions shown at 1.5 and answers at 1, each times its own factor once its picture is
// in, so question K and answer K look the same size.
TEST(PreMathsSizes, EachPictureTakesItsRecordsSizeFactor) {
  testing::FixtureApp app;
  Child child(app);
  app.OpenSet(642);
  LinePlay play(app, child, "PreMaths3");
  ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
  auto* scene = static_cast<PreMaths3*>(play.get());
  const auto& record = scene->_activities[0];
  for (int k = 0; k < 3; ++k) {
    const float q = record.Factor(2 * k), a = record.Factor(2 * k + 1);
    EXPECT_EQ(scene->Question(k)->transform().localScale(), (engine::Vec3{1.5f * q, 1.5f * q, q}));
    EXPECT_EQ(scene->Answer(k)->transform().localScale(), (engine::Vec3{a, a, a}));
    EXPECT_NEAR(1.5f * q, a, 1e-3f);
  }
}

}  // namespace
}  // namespace lumora
