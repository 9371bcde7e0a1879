// The markers at the ends of a matched line, as the child sees them over the pictures the
// line joins.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "tests/app/activities/lines/line_scene_play.h"
#include "tests/support/fixture_app.h"
#include "tests/support/layout.h"

namespace lumora {
namespace {

using testing::Child;
using testing::LinePlay;

class LineMarkers : public ::testing::TestWithParam<engine::ScreenSize> {
 protected:
  LineMarkers() : app(GetParam()), child(app) {}
  testing::FixtureApp app;
  Child child;
};

// Beside the line, inside a marker, the picture under it still shows: the marker is a ring.
TEST_P(LineMarkers, LeaveThePicturesUnderThemInView) {
  ASSERT_TRUE(app.OpenSet(1558));
  LinePlay play(app, child, "Matching2");
  ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
  ASSERT_NO_FATAL_FAILURE(play.Join(0, false));
  ASSERT_TRUE(play.m().Finished(0));
  app.Step(0.1);
  EXPECT_TRUE(app.DrawFrame());
  const auto a = app.ScreenPointOf(*app.Find("Matching2:Line1A"));
  const auto b = app.ScreenPointOf(*app.Find("Matching2:Line1B"));
  ASSERT_TRUE(a && b);
  const engine::Vec2 along = *b - *a;
  const float length = std::hypot(along.x, along.y);
  ASSERT_GT(length, 0);
  // Across the line, past its half width (7 reference px) and well inside the marker.
  const engine::Vec2 across{-along.y / length, along.x / length};
  const float off = 12 * testing::ScreenScale(app);
  // The line's colour as drawn, at its middle.
  const engine::Vec2 middle = (*a + *b) * 0.5f;
  const auto line = app.PixelAt(static_cast<int>(middle.x), static_cast<int>(middle.y));
  for (const engine::Vec2 end : {*a, *b}) {
    for (const float side : {-1.0f, 1.0f}) {
      const engine::Vec2 p = end + across * (off * side);
      const auto pixel = app.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
      const int distance =
          std::abs(pixel.r - line.r) + std::abs(pixel.g - line.g) + std::abs(pixel.b - line.b);
      EXPECT_GT(distance, 40) << "a marker covers the picture at " << p.x << "," << p.y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LineMarkers, ::testing::ValuesIn(testing::kLayoutSizes),
                         testing::SizeParamName());

}  // namespace
}  // namespace lumora
