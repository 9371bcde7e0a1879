/*
 * Shows one confetti burst, lets it run out, then shows it again and hides it, counting the pieces
 * in flight at each stage. Show switches the object on and Hide switches it off and clears the
 * pieces.
 */
#include "engine/world2d/confetti.h"

#include <gtest/gtest.h>

#include "tests/support/test_engine.h"

namespace lumora::engine {
namespace {

TEST(Confetti, ShowBurstsAtThePositionAndThePiecesSettleWithinItsDuration) {
  testing::TestEngine t;
  ASSERT_TRUE(t.LoadScene("UiFixture"));
  GameObject& go = *t.Find("Confetti");
  Confetti& c = *go.Get<Confetti>();
  EXPECT_FALSE(go.activeSelf());
  c.Show({1, 2, 0});
  EXPECT_TRUE(go.activeSelf());
  EXPECT_EQ(go.transform().position(), (Vec3{1, 2, 0}));
  EXPECT_EQ(c.piecesInFlight(), static_cast<std::size_t>(c.count));
  t.Step(1.0);
  EXPECT_EQ(c.piecesInFlight(), static_cast<std::size_t>(c.count));
  EXPECT_TRUE(t.DrawFrame());
  // Together with the second already stepped, this passes the full duration since Show.
  t.Step(c.duration);
  EXPECT_EQ(c.piecesInFlight(), 0u);
  c.Show({0, 0, 0});  // again while on: a new burst
  EXPECT_EQ(c.piecesInFlight(), static_cast<std::size_t>(c.count));
  c.Hide();
  EXPECT_FALSE(go.activeSelf());
  EXPECT_EQ(c.piecesInFlight(), 0u);
}

}  // namespace
}  // namespace lumora::engine
