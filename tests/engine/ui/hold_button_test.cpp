/*
 * Presses and releases a hold control through simulated pointer input and checks the order of its
 * two events. The fixture's listeners add one letter per event to a log, so a missing, repeated or
 * misplaced event shows up as a different string. Down and Up each run a frame, so the input has
 * been handled when they return.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.h"
#include "engine/ui/hold_button.h"
#include "engine/ui/image.h"
#include "tests/support/test_engine.h"
#include "tests/support/ui_builder.h"

namespace lumora::engine {
namespace {

using testing::ScreenOfCanvas;

// A held control and another button beside it; the log reads "p" for each press and "r" for
// each release.
struct HoldFixture {
  HoldFixture() {
    testing::UiBuilder ui(scene);
    GameObject& canvas = ui.Canvas("Canvas");
    Image& image = ui.ImageAt("Hold", canvas, {0, 0}, {200, 200});
    hold = &image.gameObject().Add<HoldButton>();
    // The listeners keep a pointer to this fixture, so it must not be copied or moved once built.
    hold->onPress.AddListener([this] { log += "p"; });
    hold->onRelease.AddListener([this] { log += "r"; });
    ui.ButtonAt("Other", canvas, {500, 0}, {200, 200}, nullptr);
    t.Frame();
  }
  void Down(Vec2 canvas) {
    t.PointerDown(ScreenOfCanvas(canvas));
    t.Frame();
  }
  void Up(Vec2 canvas) {
    t.PointerUp(ScreenOfCanvas(canvas));
    t.Frame();
  }

  testing::TestEngine t;
  // Refers into the engine above, so t has to be declared first.
  Scene& scene = t.scenes().CreateScene("S");
  HoldButton* hold = nullptr;
  std::string log;
};

TEST(HoldButton, PressGoesDownOnItAndReleasesWhereverThePointerIsLetGo) {
  HoldFixture f;
  f.Down({0, 0});
  EXPECT_EQ(f.log, "p");
  EXPECT_TRUE(f.hold->held());
  f.t.Step(1.0);  // held over several frames: nothing more
  // The pointer now stands over the other button, yet the control stays held until the pointer is
  // let go.
  f.t.PointerMove(ScreenOfCanvas({500, 0}));
  f.t.Frame();
  EXPECT_EQ(f.log, "p");
  f.Up({500, 0});  // let go off the control
  EXPECT_EQ(f.log, "pr");
  EXPECT_FALSE(f.hold->held());
}

TEST(HoldButton, APressThatWentDownElsewhereOrWhileNotInteractableHoldsNothing) {
  HoldFixture f;
  // The press lands on the other button and only the release on the control, so neither event
  // fires.
  f.Down({500, 0});
  f.Up({0, 0});
  f.hold->interactable = false;
  f.Down({0, 0});
  f.Up({0, 0});
  EXPECT_EQ(f.log, "");
}

TEST(HoldButton, GoingInactiveWhileHeldReleases) {
  HoldFixture f;
  f.Down({0, 0});
  // The release fires inside this call, before another frame runs. The later pointer release must
  // not add a second "r".
  f.hold->gameObject().SetActive(false);
  EXPECT_EQ(f.log, "pr");
  f.Up({0, 0});
  EXPECT_EQ(f.log, "pr");
}

}  // namespace
}  // namespace lumora::engine
