/*
 * Runs the motion components and pointer helpers in a test engine on simulated time and checks
 * where their objects stand at chosen moments. A typical test builds an object in the fixture's
 * scene, starts a motion, then steps the clock partway and past the end. The interruption tests
 * start a second motion while the first still runs, so their step lengths must stay matched to the
 * durations they pass in.
 */
#include <gtest/gtest.h>

#include "app/motion/fading_image.h"
#include "app/motion/moving_go.h"
#include "app/motion/moving_ui.h"
#include "app/motion/shake_object.h"
#include "app/shell/click_handler.h"
#include "app/shell/image_rotation.h"
#include "app/shell/scroll_rect_extensions.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/json/json_fields.h"
#include "engine/main/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/camera.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using engine::Vec2;
using engine::Vec3;

// Sets a component's described fields from JSON, as scene data would.
template <class C>
void Fill(C& c, const char* json) {
  engine::ReadFields(engine::Json::parse(json), [&c](engine::Fields& f) { c.Describe(f); },
                     {.strict = true});
}

class Motion : public ::testing::Test {
 protected:
  // Must stay declared before scene: members are initialised in declaration order, and scene is a
  // reference obtained through t.
  testing::TestEngine t;
  engine::Scene& scene = t.scenes().CreateScene("Motion");
};

TEST_F(Motion, ASlideInterruptedByTheOppositeSlideTurnsBackFromWhereItStood) {
  engine::GameObject& go = scene.CreateObject("Button");
  go.AddRectTransform();
  auto& move = go.Add<MovingUI>();
  Fill(move, R"({"moveInTo": [0, 0], "moveOutTo": [0, 400]})");
  go.rectTransform()->anchoredPosition = {0, 400};
  move.MoveIn(0.25f);
  // Half of the 0.25 s slide, so the button stands strictly between 400 and 0. One frame after the
  // reversal it may differ from this reading by at most 40, a tenth of the full travel.
  t.Step(0.125);
  const float halfway = go.rectTransform()->anchoredPosition.y;
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 400);
  move.MoveOut(0.25f);
  t.Frame();
  EXPECT_NEAR(go.rectTransform()->anchoredPosition.y, halfway, 40);  // no jump to either end
  t.Step(0.3);
  EXPECT_EQ(go.rectTransform()->anchoredPosition, (Vec2{0, 400}));
}

TEST_F(Motion, AnInterruptedFadeStartsFromTheAlphaReached) {
  engine::GameObject& go = scene.CreateObject("Backdrop");
  go.AddRectTransform();
  auto& image = go.Add<engine::Image>();
  image.color.a = 0;
  auto& fade = go.Add<FadingImage>();
  Fill(fade, R"({"fadeInValue": 0.6})");
  fade.FadeIn(0.5f);
  // At 0.2 s of 0.5 s a steady ramp to 0.6 would stand at 0.24, inside the bounds below. The
  // fade-out must still run after 0.45 s and be over by 0.55 s, although it starts from a lower
  // alpha.
  t.Step(0.2);
  const float reached = image.color.a;
  EXPECT_GT(reached, 0.2f);
  EXPECT_LT(reached, 0.6f);
  fade.FadeOut(0.5f);
  t.Frame();
  EXPECT_NEAR(image.color.a, reached, 0.05f);
  t.Step(0.45);
  EXPECT_GT(image.color.a, 0.0f);  // the fade-out takes its full 0.5 s
  t.Step(0.1);
  EXPECT_FLOAT_EQ(image.color.a, 0.0f);
}

TEST_F(Motion, ASecondShakeStopsTheFirstAtRestAndEndsAtRest) {
  engine::GameObject& go = scene.CreateObject("Picture");
  go.transform().SetPosition({3, -1, 0});
  auto& shake = go.Add<ShakeObject>();
  shake.ShakeIt(0.5f, 0);
  t.Step(0.1);
  // Restarts at 0.1 s, with the first shake still running, so this one ends near 0.6 s. The object
  // is displaced at 0.35 s and home at 0.65 s; taking a displaced position as the rest would fail
  // the last check.
  shake.ShakeIt(0.5f, 0);
  t.Step(0.25);
  EXPECT_NE(go.transform().position(), (Vec3{3, -1, 0}));
  t.Step(0.3);
  EXPECT_EQ(go.transform().position(), (Vec3{3, -1, 0}));
}

TEST_F(Motion, MovesAndRotationsReachTheirTargets) {
  engine::GameObject& go = scene.CreateObject("Mover");
  auto& move = go.Add<MovingGO>();
  Fill(move, R"({"moveInTo": [1, 2, 0], "moveOutTo": [-5, 0, 0]})");
  move.MoveIn(1);
  t.Step(1.05);
  EXPECT_EQ(go.transform().position(), (Vec3{1, 2, 0}));

  engine::GameObject& spinner = scene.CreateObject("Spinner");
  auto& spin = spinner.Add<ImageRotation>();
  t.Step(0.5);  // half a turn a second, clockwise
  // Half a second at 180 degrees a second is 90 degrees clockwise, a negative z. DeltaAngle gives
  // a signed difference, so an angle read back as 270 still counts as -90.
  EXPECT_NEAR(engine::DeltaAngle(0, spinner.transform().localEulerAngles().z), -90, 1.0);
  spin.rotationSpeed = 0;
  const float z = spinner.transform().localEulerAngles().z;
  t.Step(0.5);
  EXPECT_FLOAT_EQ(spinner.transform().localEulerAngles().z, z);
}

TEST_F(Motion, EnsureVisibilityBringsAChildInsideTheViewportWithThePadding) {
  // A 1000-wide viewport over content whose children stand at anchored x positions.
  engine::GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddRectTransform().MakeRoot({1920, 1080});
  engine::GameObject& view = scene.CreateObject("View", &canvas);
  view.AddRectTransform().sizeDelta = {1000, 300};
  auto& scroll = view.Add<engine::ScrollRect>();
  engine::GameObject& content = scene.CreateObject("Content", &view);
  content.AddRectTransform().sizeDelta = {4000, 300};
  scroll.content = &content;
  engine::GameObject& child = scene.CreateObject("Tile", &content);
  engine::RectTransform& r = child.AddRectTransform();
  r.sizeDelta = {200, 200};

  // Worked with width 1000, childWidth 200 and padding 20. Last row: a = 1000, so x may be at most
  // 980; 1300 is 320 too far and the content goes from -1000 to -1320. Fourth row: b = a - width +
  // padding = -980 and x - childWidth = -1100, so the content moves by 120.
  struct Case {
    float contentX, childX, padding, expectedContentX;
  };
  // a = -contentX is the visible edge; the child counts as inside when
  // a - width + padding <= x - childWidth and x <= a - padding.
  const Case cases[] = {
      {0, 500, 20, -520},  // past the edge: d = (a - padding) - x
      {0, -400, 20, 0},    // inside: nothing moves
      {0, -20, 20, 0},     // exactly at the padding: nothing moves
      {0, -900, 20, 120},  // past the other edge: d = b - (x - childWidth)
      {-1000, 1300, 20, -1320},
  };
  for (const Case& c : cases) {
    // Both positions are set again for each case, since the call moves the content and one result
    // would leak into the next.
    content.rectTransform()->anchoredPosition = {c.contentX, 0};
    r.anchoredPosition = {c.childX, 0};
    ScrollRectExtensions::EnsureVisibility(scroll, r, c.padding);
    EXPECT_FLOAT_EQ(content.rectTransform()->anchoredPosition.x, c.expectedContentX)
        << c.contentX << " " << c.childX;
    EXPECT_FLOAT_EQ(content.rectTransform()->anchoredPosition.y, 0);
  }
}

// Moves its object off the pointer in the frame of a press.
class MoveAwayOnPress : public engine::Component {
 protected:
  // The object leaves the origin in the very frame of the press, so a handler that tested the
  // collider's new place would miss it.
  void Update() override {
    if (engine().input().pointerWentDown()) transform().SetPosition({100, 100, 0});
  }
};

TEST_F(Motion, AClickHandlerJudgesThePressByTheFramesPickLikeEveryPointerUser) {
  scene.CreateObject("Camera").Add<engine::Camera>().orthographicSize = 5.4f;
  engine::GameObject& go = scene.CreateObject("Target");
  go.Add<engine::BoxCollider2D>().size = {2, 2};
  go.Add<MoveAwayOnPress>();  // steps before the handler
  auto& click = go.Add<ClickHandler>();
  int downs = 0;
  click.downEvent.AddListener([&] { ++downs; });
  t.Frame();
  t.TapScreen({960, 540});
  EXPECT_EQ(downs, 1);
}

TEST_F(Motion, AClickHandlerFiresDownOnItsColliderAndUpWhereverThePressEnds) {
  scene.CreateObject("Camera").Add<engine::Camera>().orthographicSize = 5.4f;
  engine::GameObject& go = scene.CreateObject("Target");
  go.Add<engine::BoxCollider2D>().size = {2, 2};
  auto& click = go.Add<ClickHandler>();
  int downs = 0, ups = 0;
  click.downEvent.AddListener([&] { ++downs; });
  click.upEvent.AddListener([&] { ++ups; });
  // A half height of 5.4 units on a 1080-pixel-high screen makes 100 pixels a unit. On a 1920-wide
  // screen the press at the centre hits the box at the origin, while (100, 100) is 8.6 units to
  // the side, outside it.
  t.PointerDown({960, 540});
  t.Frame();
  t.PointerMove({100, 100});
  t.PointerUp({100, 100});
  t.Frame();
  t.Frame();
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  t.TapScreen({100, 100});  // a press elsewhere fires nothing
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
}

}  // namespace
}  // namespace lumora
