/*
 * Loads a scene from data and works its toggle, text field, scroll view and collider through
 * simulated taps, typing and drags. Operations bound in the scene write to a log on a probe
 * object, which Said reads, so the tests can tell that a saved binding really ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/fixture_log.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/physics_2d.h"
#include "tests/support/test_engine.h"

namespace lumora::engine {
namespace {

// The controls fixture, built from scene data.
class ControlsScene : public ::testing::Test {
 protected:
  // A fatal failure here keeps GoogleTest from running the test body, so the tests can rely on the
  // scene being loaded.
  void SetUp() override { ASSERT_TRUE(t.LoadScene("UiControlsFixture")); }
  // Returns a copy of the log as it stands, so it has to be called again after each action.
  std::vector<std::string> Said() {
    return t.Find("UiControlsFixture:Probe")->Get<FixtureLog>()->said;
  }
  testing::TestEngine t;
};

TEST_F(ControlsScene, ToggleFlipsShowsItsCheckAndFiresItsBinding) {
  Toggle* toggle = t.Find("Canvas/Toggle")->Get<Toggle>();
  ASSERT_NE(toggle, nullptr);
  Graphic* check = toggle->graphic;
  ASSERT_NE(check, nullptr);
  EXPECT_FALSE(check->enabled());
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&seen](const bool& on) { seen.push_back(on); });
  ASSERT_TRUE(t.Tap("Canvas/Toggle"));
  EXPECT_TRUE(toggle->isOn);
  EXPECT_TRUE(check->enabled());
  ASSERT_TRUE(t.Tap("Canvas/Toggle"));
  // Two taps give one event each, to the code listener as well as to the scene's binding.
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_EQ(Said(), (std::vector<std::string>{"toggled", "toggled"}));
  toggle->SetIsOn(false);  // no change: no event
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ControlsScene, FieldEventBoundToATextOperationReceivesTheText) {
  ASSERT_TRUE(t.Tap("Canvas/Name"));
  t.Type("Mia");
  t.TapScreen({20, 20});  // away: the editing ends
  EXPECT_EQ(Said(), std::vector<std::string>{"Mia"});
}

TEST_F(ControlsScene, ScrollViewFromSceneDataScrollsItsContent) {
  ScrollRect* scroll = t.Find("Canvas/Scroll")->Get<ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  // Dragging 300 pixels to the left reaches the middle of the range, which makes the whole range
  // 600 screen pixels when the content follows the pointer one to one.
  t.DragScreen({1100, 740}, {800, 740});
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-4);
  EXPECT_NE(t.Find("Canvas/Video")->Get<RawImage>(), nullptr);
}

TEST_F(ControlsScene, ColliderSavedOffIsNotPickedUntilSwitchedOn) {
  BoxCollider2D* box = t.Find("Answer")->Get<BoxCollider2D>();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->enabled());
  EXPECT_FALSE(Physics2D::Raycast(t.engine(), {960, 540}));
  // Takes effect for the very next raycast, without a frame in between.
  box->SetEnabled(true);
  EXPECT_EQ(Physics2D::Raycast(t.engine(), {960, 540}).gameObject, t.Find("Answer"));
}

TEST_F(ControlsScene, ScreenshotOfTheControls) {
  ASSERT_TRUE(t.Tap("Canvas/Toggle"));
  // Checks only that drawing succeeds with the toggle on; no pixels are compared.
  EXPECT_TRUE(t.DrawFrame());
}

}  // namespace
}  // namespace lumora::engine
