#include "app/shell/lion.h"

#include <gtest/gtest.h>

#include "engine/world2d/physics_2d.h"
#include "tests/support/test_engine.h"

namespace lumora {
namespace {

// The lion starts at (-3, 0) and its place is at (3, 0); the camera shows 100 pixels a unit.
class LionFixture : public ::testing::Test {
 protected:
  LionFixture() { EXPECT_TRUE(t.LoadScene("LionFixture")); }
  engine::Vec2 Screen(engine::Vec2 world) {
    return *engine::Physics2D::WorldToScreen(t.engine(), {world.x, world.y, 0});
  }
  engine::Vec3 Where() { return t.Find("LionFixture:Lion")->transform().position(); }
  // Grabs the lion at its centre and lets go at a world point.
  void DragTo(engine::Vec2 world) {
    const engine::Vec3 p = Where();
    t.DragScreen(Screen({p.x, p.y}), Screen(world));
  }
  testing::TestEngine t;
};

struct DropCase {
  float dx, dy;  // from the place
  bool snaps;
};
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.dx << ", " << c.dy; }

class LionDrop : public LionFixture, public ::testing::WithParamInterface<DropCase> {};

TEST_P(LionDrop, SnapsWithinHalfAUnitOfItsPlaceOnBothAxesAndOtherwiseGoesBack) {
  const DropCase& c = GetParam();
  DragTo({3 + c.dx, c.dy});
  const engine::Vec3 p = Where();
  if (c.snaps) {
    EXPECT_FLOAT_EQ(p.x, 3);
    EXPECT_FLOAT_EQ(p.y, 0);
  } else {
    EXPECT_FLOAT_EQ(p.x, -3);
    EXPECT_FLOAT_EQ(p.y, 0);
  }
  EXPECT_EQ(Lion::locked, c.snaps);
}

INSTANTIATE_TEST_SUITE_P(Drops, LionDrop,
                         ::testing::Values(DropCase{0.5f, 0.5f, true}, DropCase{-0.5f, -0.5f, true},
                                           DropCase{0, 0, true}, DropCase{0.51f, 0, false},
                                           DropCase{0, -0.51f, false}, DropCase{2, 2, false}));

TEST_F(LionFixture, FollowsThePointerWhileDraggedAndStaysOnceSnapped) {
  const engine::Vec2 grab = Screen({-3, 0});
  // Held by its edge: the offset is kept while it follows.
  t.PointerDown(grab + engine::Vec2{50, 0});
  t.Frame();
  t.PointerMove(Screen({0, 1}) + engine::Vec2{50, 0});
  t.Frame();
  EXPECT_NEAR(Where().x, 0, 1e-4);
  EXPECT_NEAR(Where().y, 1, 1e-4);
  t.PointerUp(Screen({3, 0}) + engine::Vec2{50, 0});
  t.Frame();
  ASSERT_TRUE(Lion::locked);
  DragTo({-2, 2});
  EXPECT_FLOAT_EQ(Where().x, 3);
  EXPECT_FLOAT_EQ(Where().y, 0);
}

TEST_F(LionFixture, APressBesideItMovesNothing) {
  t.DragScreen(Screen({0, 3}), Screen({3, 0}));
  EXPECT_FLOAT_EQ(Where().x, -3);
  EXPECT_FALSE(Lion::locked);
}

}  // namespace
}  // namespace lumora
