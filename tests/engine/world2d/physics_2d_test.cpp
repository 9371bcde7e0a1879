/*
 * Checks which collider a screen point picks, and the conversions between screen and world. The
 * fixture makes a scene with a camera; each test adds boxes, and HitAt turns a world point into a
 * pixel, casts there and returns the name of the object hit. Positions are chosen just inside or
 * outside the edges of boxes one unit wide.
 */
#include "engine/world2d/physics_2d.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/camera.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/support/test_engine.h"

namespace lumora::engine {
namespace {

// A world seen by a camera of size 5 on a 1920x1080 screen: 108 pixels a unit, the origin
// at the screen's centre.
class Picking : public ::testing::Test {
 protected:
  Picking() : scene(t.scenes().CreateScene("World")) { scene.CreateObject("Camera").Add<Camera>(); }

  // Every box has a sprite as well as a collider, because the sprite's sorting order breaks ties
  // between colliders at equal z.
  GameObject& Box(const std::string& name, Vec3 position, int sortingOrder = 0,
                  GameObject* parent = nullptr) {
    GameObject& go = scene.CreateObject(name, parent);
    go.transform().SetLocalPosition(position);
    go.Add<SpriteRenderer>().sortingOrder = sortingOrder;
    go.Add<BoxCollider2D>();
    return go;
  }

  // World (1, 1) becomes pixel (1068, 432): screen y grows downwards, so world y is subtracted.
  // The sum is fixed for a camera of size 5 at the origin; with another camera the argument is an
  // offset from its centre. An empty name means no hit.
  std::string HitAt(Vec2 world) {
    const RaycastHit2D hit =
        Physics2D::Raycast(t.engine(), {960 + world.x * 108, 540 - world.y * 108});
    return hit ? hit.gameObject->name() : "";
  }

  testing::TestEngine t;
  Scene& scene;
};

TEST_F(Picking, NearestOfOverlappingCollidersIsTheSmallestZ) {
  Box("Far", {0, 0, 2});
  Box("Near", {0.3f, 0, -1});
  Box("Middle", {0, 0.3f, 0});
  // The point lies inside all three boxes. The nearest was created second, so neither the first
  // nor the last created would pass by chance.
  EXPECT_EQ(HitAt({0.1f, 0.1f}), "Near");
}

TEST_F(Picking, AtEqualZTheLatestDrawnWins) {
  Box("HighOrder", {0, 0, 0}, 5);
  Box("LaterInHierarchy", {0.2f, 0, 0}, 0);
  EXPECT_EQ(HitAt({0.1f, 0}), "HighOrder");
  Box("LaterStill", {0.1f, 0, 0}, 5);
  // Both now have order 5, so the later one in the hierarchy wins.
  EXPECT_EQ(HitAt({0.1f, 0}), "LaterStill");
}

TEST_F(Picking, DisabledCollidersAndInactiveObjectsLetTheRayThrough) {
  Box("Under", {0, 0, 1});
  GameObject& off = Box("Off", {0, 0, 0});
  GameObject& hidden = Box("Hidden", {0, 0, -1});
  off.Get<BoxCollider2D>()->SetEnabled(false);
  hidden.SetActive(false);
  EXPECT_EQ(HitAt({0, 0}), "Under");
  off.Get<BoxCollider2D>()->SetEnabled(true);
  EXPECT_EQ(HitAt({0, 0}), "Off");
}

TEST_F(Picking, ColliderFollowsScaleOffsetAndTurn) {
  GameObject& go = Box("Box", {2, 0, 0});
  EXPECT_EQ(HitAt({2.45f, 0}), "Box");
  EXPECT_EQ(HitAt({2.9f, 0}), "");
  go.transform().SetLocalScale({2, 1, 1});
  // Doubling the width stretches the box from 1.5..2.5 to 1..3.
  EXPECT_EQ(HitAt({2.9f, 0}), "Box");
  go.Get<BoxCollider2D>()->offset = {0, 1};
  EXPECT_EQ(HitAt({2, 0}), "");
  EXPECT_EQ(HitAt({2, 1}), "Box");
  go.Get<BoxCollider2D>()->offset = {};
  go.transform().SetLocalEulerAngles({0, 0, 90});  // now 1 wide and 2 tall
  EXPECT_EQ(HitAt({2.9f, 0}), "");
  EXPECT_EQ(HitAt({2, 0.9f}), "Box");
}

TEST_F(Picking, ChildColliderUsesItsWorldPlace) {
  GameObject& parent = scene.CreateObject("Parent");
  parent.transform().SetLocalPosition({-3, 1, 0});
  parent.transform().SetLocalScale({0.5f, 0.5f, 1});
  Box("Child", {2, 0, 0}, 0, &parent);  // world (-2, 1), half a unit across
  EXPECT_EQ(HitAt({-2.2f, 1}), "Child");
  EXPECT_EQ(HitAt({-2.3f, 1}), "");
}

TEST_F(Picking, ActiveCameraIsTheTopmostScenesEnabledOne) {
  Scene& activity = t.scenes().CreateScene("Activity");
  Camera& cam = activity.CreateObject("Camera").Add<Camera>();
  cam.transform().SetLocalPosition({10, 0, 0});
  Box("Origin", {0, 0, 0});
  EXPECT_EQ(Camera::Active(t.engine()), &cam);
  // This is pixel 960 - 1080 = -120, left of the screen: the ray is cast all the same, at world x
  // = 10 - 10 = 0.
  EXPECT_EQ(HitAt({-10, 0}), "Origin");  // the screen centre now looks at x = 10
  cam.SetEnabled(false);
  EXPECT_EQ(Camera::Active(t.engine()), scene.Find("Camera")->Get<Camera>());
  EXPECT_EQ(HitAt({0, 0}), "Origin");
}

TEST_F(Picking, NoCameraPicksNothing) {
  Box("Origin", {0, 0, 0});
  scene.Find("Camera")->SetActive(false);
  EXPECT_FALSE(Physics2D::Raycast(t.engine(), {960, 540}));
  EXPECT_FALSE(Physics2D::ScreenToWorld(t.engine(), {960, 540}).has_value());
  // OverlapPoint takes a world point, so it still finds the box with no camera on.
  EXPECT_EQ(Physics2D::OverlapPoint(t.engine(), {0, 0}).gameObject, scene.Find("Origin"));
}

TEST_F(Picking, ScreenToWorldIsOnThePlaneZeroAndRoundTrips) {
  Camera& cam = *scene.Find("Camera")->Get<Camera>();
  cam.orthographicSize = 2.5f;  // 216 pixels a unit
  cam.transform().SetLocalPosition({1, 1, -10});
  // 216 pixels right is one unit and 108 down is half a unit, so the camera's (1, 1) leads to (2,
  // 0.5).
  const Vec3 w = *Physics2D::ScreenToWorld(t.engine(), {960 + 216, 540 + 108});
  EXPECT_FLOAT_EQ(w.x, 2);
  EXPECT_FLOAT_EQ(w.y, 0.5f);
  EXPECT_FLOAT_EQ(w.z, 0);
  const Vec2 s = *Physics2D::WorldToScreen(t.engine(), w);
  EXPECT_NEAR(s.x, 960 + 216, 1e-3);
  EXPECT_NEAR(s.y, 540 + 108, 1e-3);
}

}  // namespace
}  // namespace lumora::engine
