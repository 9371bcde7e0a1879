/*
 * Feeds pointer events to the engine and checks what WorldPointer reports, frame by frame. Events
 * are queued on the test engine, Frame runs one frame, and Now gathers the pointer's state into a
 * Seen that is compared whole. Objects are held by name, so an empty string stands for none. The
 * tests follow a press through its drag to the release, then cover queued events, objects switched
 * off in mid-drag, several scenes and other window shapes.
 */
#include "engine/world2d/world_pointer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/camera.h"
#include "engine/world2d/physics_2d.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/support/test_engine.h"

namespace lumora::engine {
namespace {

// What the pointer layer reported in one frame.
struct Seen {
  bool pressed = false, held = false, released = false;
  std::string over, pressedOn, drag, drop;
  // Comparing all the members at once means a stray report in any of them fails the frame.
  bool operator==(const Seen&) const = default;
};

// GoogleTest finds this by its name and argument type and uses it to print both sides of a
// mismatch.
void PrintTo(const Seen& s, std::ostream* os) {
  *os << "{pressed " << s.pressed << " held " << s.held << " released " << s.released << " over '"
      << s.over << "' pressedOn '" << s.pressedOn << "' drag '" << s.drag << "' drop '" << s.drop
      << "'}";
}

// Two boxes, A at x = -2 and B at x = +2, seen by a camera of size 5.
class WorldPointerTest : public ::testing::Test {
 protected:
  // The size is a parameter so that WorldPointerWindow can run the same world in other windows.
  explicit WorldPointerTest(ScreenSize size = {1920, 1080})
      : t(size), scene(t.scenes().CreateScene("World")) {
    scene.CreateObject("Camera").Add<Camera>();
    Box("A", {-2, 0, 0});
    Box("B", {2, 0, 0});
    pointer = &t.engine().service<WorldPointer>();
  }

  GameObject& Box(const std::string& name, Vec3 at) {
    GameObject& go = scene.CreateObject(name);
    go.transform().SetLocalPosition(at);
    go.Add<SpriteRenderer>();
    go.Add<BoxCollider2D>();
    return go;
  }
  // The screen point of a world point.
  Vec2 At(Vec3 world) { return *Physics2D::WorldToScreen(t.engine(), world); }

  static std::string Name(const GameObject* go) { return go ? go->name() : ""; }
  Seen Now() const {
    // The values fill Seen by position, so they must keep the order of its members.
    return {pointer->pressed(),         pointer->held(),
            pointer->released(),        Name(pointer->over()),
            Name(pointer->PressedOn()), Name(pointer->dragObject()),
            Name(pointer->dropTarget())};
  }
  // Runs a frame and says what the pointer layer saw in it.
  Seen Frame() {
    t.Frame();
    return Now();
  }

  // Must stay ahead of scene, which is bound to a scene this engine creates.
  testing::TestEngine t;
  Scene& scene;
  WorldPointer* pointer = nullptr;
};

TEST_F(WorldPointerTest, ADragFromOneObjectToAnotherReportsEachPhaseInItsOwnFrame) {
  const Vec2 a = At({-2, 0, 0}), b = At({2, 0, 0}), nothing = At({0, 3, 0});
  t.PointerDown(a);
  EXPECT_EQ(Frame(), (Seen{true, true, false, "A", "A", "A", ""})) << "the press frame is held";
  t.PointerMove(nothing);
  EXPECT_EQ(Frame(), (Seen{false, true, false, "", "", "A", ""}));
  t.PointerMove(b);
  // Passing over B sets only the object under the pointer; a drop target appears with the release.
  EXPECT_EQ(Frame(), (Seen{false, true, false, "B", "", "A", ""}));
  // The release frame carries the object under the release and the held object once more.
  t.PointerUp(b);
  EXPECT_EQ(Frame(), (Seen{false, false, true, "B", "", "A", "B"}));
  EXPECT_TRUE(pointer->dragEnded());
  EXPECT_EQ(Frame(), (Seen{false, false, false, "B", "", "", ""}))
      << "the drag is over the frame after its release";
}

TEST_F(WorldPointerTest, APressAndAReleaseQueuedTogetherStillTakeAFrameEach) {
  const Vec2 a = At({-2, 0, 0}), b = At({2, 0, 0});
  t.PointerDown(a);
  t.PointerMove(b);
  t.PointerUp(b);
  // The move to B was queued too, yet this frame still reports A: the press is seen where it
  // happened.
  EXPECT_EQ(Frame(), (Seen{true, true, false, "A", "A", "A", ""}));
  EXPECT_EQ(Frame(), (Seen{false, false, true, "B", "", "A", "B"}));
}

TEST_F(WorldPointerTest, AReleaseOffEveryObjectDropsOnNothingAndAPressOnNothingHoldsNothing) {
  const Vec2 a = At({-2, 0, 0}), nothing = At({0, 3, 0});
  t.PointerDown(a);
  Frame();
  t.PointerUp(nothing);
  EXPECT_EQ(Frame(), (Seen{false, false, true, "", "", "A", ""}));

  // A press on nothing holds nothing, so its release is never taken for a drop.
  t.PointerDown(nothing);
  EXPECT_EQ(Frame(), (Seen{true, true, false, "", "", "", ""}));
  t.PointerUp(a);
  // The drop target names whatever lies under the release, even with nothing held. Only dragEnded
  // tells a real drop from this.
  EXPECT_EQ(Frame(), (Seen{false, false, true, "A", "", "", "A"}));
  EXPECT_FALSE(pointer->dragEnded());
}

TEST_F(WorldPointerTest, AHeldObjectThatLeavesTheWorldEndsItsDrag) {
  t.PointerDown(At({-2, 0, 0}));
  Frame();
  scene.Find("A")->SetActive(false);
  EXPECT_EQ(Frame().drag, "");
  // The button is still down; only the object's drag has ended.
  EXPECT_TRUE(pointer->held());
}

TEST_F(WorldPointerTest, ADisabledColliderLetsThePickThroughSoADropSeesWhatIsBelow) {
  GameObject& top = Box("Top", {2, 0, -1});
  t.PointerDown(At({2, 0, 0}));
  EXPECT_EQ(Frame().over, "Top");
  top.Get<BoxCollider2D>()->SetEnabled(false);  // held pieces switch theirs off
  t.PointerUp(At({2, 0, 0}));
  const Seen s = Frame();
  // Switching off the collider does not end the drag, because the object itself is still active.
  EXPECT_EQ(s.drag, "Top");
  EXPECT_EQ(s.drop, "B");
}

TEST_F(WorldPointerTest, OnlyTheObjectsOfTheAskingSceneCount) {
  Scene& other = t.scenes().CreateScene("Other");
  t.PointerDown(At({-2, 0, 0}));
  t.Frame();
  EXPECT_EQ(pointer->PressedIn(scene), scene.Find("A"));
  EXPECT_EQ(pointer->PressedIn(other), nullptr);
}

// Screen to world at a window that is not 16:9: the same world point is picked.
struct WindowCase {
  int width, height;
};
class WorldPointerWindow : public WorldPointerTest,
                           public ::testing::WithParamInterface<WindowCase> {
 protected:
  // GetParam is static, so it can be called here before the WithParamInterface base is
  // constructed.
  WorldPointerWindow() : WorldPointerTest({GetParam().width, GetParam().height}) {}
};

TEST_P(WorldPointerWindow, PicksTheObjectUnderThePointerAndReportsItsWorldPoint) {
  // Off B's centre on both axes, so a flipped or wrongly scaled axis shows. In the 720x1280 window
  // a unit is 640 / 5 = 128 pixels and the half width 2.8 units, so the point is still on screen.
  const Vec3 world{2.3f, -0.2f, 0};
  t.PointerDown(At(world));
  const Seen s = Frame();
  EXPECT_EQ(s.pressedOn, "B");
  ASSERT_TRUE(pointer->worldPosition());
  // A pixel is widest in the 1024x768 window, 1 / 76.8 = 0.013 units, which the tolerance just
  // covers.
  EXPECT_NEAR(pointer->worldPosition()->x, world.x, 0.02f);
  EXPECT_NEAR(pointer->worldPosition()->y, world.y, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Windows, WorldPointerWindow,
                         ::testing::Values(WindowCase{1920, 1080}, WindowCase{1024, 768},
                                           WindowCase{2340, 1080}, WindowCase{720, 1280}));

}  // namespace
}  // namespace lumora::engine
