/*
 * Follows simulated pointer input through the event dispatcher to buttons and pointer handlers.
 * The first tests load a scene whose buttons write to a probe's log; the later ones build small
 * scenes in code and count clicks. Together they pin down when a press and a release make a click,
 * how an event system that is off silences its own scene, and which of several overlapping objects
 * receives the tap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/fixture_log.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_event_dispatcher.h"
#include "tests/support/test_engine.h"
#include "tests/support/ui_builder.h"

namespace lumora::engine {
namespace {

using testing::ScreenOfCanvas;

// The scene must be loaded before this is called, as the probe is looked up by its path in it.
std::vector<std::string> Said(testing::TestEngine& t) {
  return t.Find("UiFixture:Probe")->Get<FixtureLog>()->said;
}

TEST(Button, ClickCallsTheOperationItIsBoundToInSceneData) {
  testing::TestEngine t;
  ASSERT_TRUE(t.LoadScene("UiFixture"));
  ASSERT_TRUE(t.Tap("UiFixture:Canvas/PlayButton"));
  EXPECT_EQ(Said(t), std::vector<std::string>{"play"});
}

TEST(Button, GreyedButtonStillTakesTheClick) {
  testing::TestEngine t;
  ASSERT_TRUE(t.LoadScene("UiFixture"));
  // Looking grey does not block a click; the interactable flag in the next test does.
  ASSERT_TRUE(t.Tap("UiFixture:Canvas/GreyButton"));
  EXPECT_EQ(Said(t), std::vector<std::string>{"grey button"});
}

TEST(Button, NotInteractableButtonDoesNotFire) {
  testing::TestEngine t;
  ASSERT_TRUE(t.LoadScene("UiFixture"));
  t.Find("UiFixture:Canvas/PlayButton")->Get<Button>()->interactable = false;
  // Tap still returns true here: it reports that the tap was made, not that the button fired. The
  // empty log is the real check.
  ASSERT_TRUE(t.Tap("UiFixture:Canvas/PlayButton"));
  EXPECT_TRUE(Said(t).empty());
}

TEST(Button, ClickNeedsThePressAndTheReleaseOnTheSameButton) {
  testing::TestEngine t;
  ASSERT_TRUE(t.LoadScene("UiFixture"));
  // The points are taken once, before any input, and are dereferenced directly, so both buttons
  // must have a place on screen.
  const Vec2 play = *t.ScreenPointOf(*t.Find("UiFixture:Canvas/PlayButton"));
  const Vec2 grey = *t.ScreenPointOf(*t.Find("UiFixture:Canvas/GreyButton"));
  t.PointerDown(play);
  t.Frame();
  // First try: down on one button and up on the other. Neither may fire, not even the one under
  // the release.
  t.PointerMove(grey);
  t.Frame();
  t.PointerUp(grey);
  t.Frame();
  t.PointerDown(play);
  t.Frame();
  t.PointerUp({5, 5});  // released over nothing
  t.Frame();
  EXPECT_TRUE(Said(t).empty());
}

TEST(Button, CodeListenerRunsWithTheArgumentItCaptured) {
  testing::TestEngine t;
  ASSERT_TRUE(t.LoadScene("UiFixture"));
  std::vector<int> opened;
  for (int id : {1201, 1202}) {
    // Each listener holds its own copy of id, and they run in the order they were added. The list
    // is captured by reference and so must outlive the tap.
    t.Find("UiFixture:Canvas/PlayButton")->Get<Button>()->onClick.AddListener([&opened, id] {
      opened.push_back(id);
    });
  }
  ASSERT_TRUE(t.Tap("UiFixture:Canvas/PlayButton"));
  EXPECT_EQ(opened, (std::vector<int>{1201, 1202}));
  EXPECT_EQ(Said(t), std::vector<std::string>{"play"});  // scene bindings first
}

// Ways of switching a scene's event system off.
enum class SwitchOff { kComponent, kObject };

class EventSystemOff : public ::testing::TestWithParam<SwitchOff> {};

TEST_P(EventSystemOff, ButtonDoesNotFireUntilItsSceneEventSystemIsBack) {
  testing::TestEngine t;
  ASSERT_TRUE(t.LoadScene("UiFixture"));
  GameObject* es = t.Find("UiFixture:EventSystem");
  // Switches either the component alone or its whole object, as the test parameter says; both ways
  // must have the same effect.
  auto setOn = [&](bool on) {
    if (GetParam() == SwitchOff::kComponent) {
      es->Get<EventSystem>()->SetEnabled(on);
    } else {
      es->SetActive(on);
    }
  };
  setOn(false);
  ASSERT_TRUE(t.Tap("UiFixture:Canvas/PlayButton"));
  EXPECT_TRUE(Said(t).empty());
  // Turning the system back on is enough for the same button to work again, and the tap made
  // meanwhile is not delivered late: the log holds a single "play".
  setOn(true);
  ASSERT_TRUE(t.Tap("UiFixture:Canvas/PlayButton"));
  EXPECT_EQ(Said(t), std::vector<std::string>{"play"});
}

INSTANTIATE_TEST_SUITE_P(Ways, EventSystemOff,
                         ::testing::Values(SwitchOff::kComponent, SwitchOff::kObject));

TEST(EventSystem, OffInOneSceneLeavesAnotherSceneListening) {
  testing::TestEngine t;
  Scene& shell = t.scenes().CreateScene("Shell");
  Scene& activity = t.scenes().CreateScene("Activity");
  int shellClicks = 0, activityClicks = 0;
  testing::UiBuilder shellUi(shell), activityUi(activity);
  // The buttons span -500 to -300 and 300 to 500, so each tap can hit only one of them.
  shellUi.ButtonAt("Home", shellUi.Canvas("Canvas"), {-400, 0}, {200, 200}, &shellClicks);
  activityUi.ButtonAt("Back", activityUi.Canvas("Canvas"), {400, 0}, {200, 200}, &activityClicks);
  shell.Find("EventSystem")->SetActive(false);
  t.TapScreen(ScreenOfCanvas({-400, 0}));
  t.TapScreen(ScreenOfCanvas({400, 0}));
  EXPECT_EQ(shellClicks, 0);
  EXPECT_EQ(activityClicks, 1);
}

TEST(EventSystem, PressWhileTheSystemGoesOffIsNotAClick) {
  testing::TestEngine t;
  Scene& s = t.scenes().CreateScene("S");
  int clicks = 0;
  testing::UiBuilder ui(s);
  ui.ButtonAt("B", ui.Canvas("Canvas"), {0, 0}, {200, 200}, &clicks);
  t.PointerDown(ScreenOfCanvas({0, 0}));
  t.Frame();
  // The press has already been delivered to the button. The release now finds the system off, so
  // the click is never completed.
  s.Find("EventSystem")->SetActive(false);
  t.PointerUp(ScreenOfCanvas({0, 0}));
  t.Frame();
  EXPECT_EQ(clicks, 0);
}

// Which of two overlapping buttons takes a tap.
struct OverlapCase {
  const char* name;
  int sortA, sortB;  // canvas sort orders; equal: both in one canvas, B the later sibling
  bool coverB;       // an image without a handler lies over B
  // Matters only when coverB is set.
  bool coverIsTarget;
  // Clicks expected on each button after the single tap.
  int wantA, wantB;
};

class Overlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(Overlap, TopmostRaycastTargetTakesTheTap) {
  const OverlapCase& c = GetParam();
  testing::TestEngine t;
  Scene& s = t.scenes().CreateScene("S");
  testing::UiBuilder ui(s);
  int a = 0, b = 0;
  GameObject& canvasA = ui.Canvas("CanvasA", c.sortA);
  // Equal sort orders share one canvas, so that sibling order alone decides which button is on
  // top.
  GameObject& canvasB = c.sortA == c.sortB ? canvasA : ui.Canvas("CanvasB", c.sortB);
  ui.ButtonAt("A", canvasA, {0, 0}, {300, 300}, &a);
  ui.ButtonAt("B", canvasB, {50, 0}, {300, 300}, &b);
  if (c.coverB) ui.ImageAt("Cover", canvasB, {50, 0}, {300, 300}, c.coverIsTarget);
  // A spans -150 to 150 and B, like its cover, -100 to 200, so x = 25 lies inside all of them.
  t.TapScreen(ScreenOfCanvas({25, 0}));
  EXPECT_EQ(a, c.wantA);
  EXPECT_EQ(b, c.wantB);
}

// Among siblings the later one wins, but a higher canvas order outweighs creation order: with 5
// against 0, A wins although it was made first. A cover that is a raycast target swallows the tap
// even though it has no handler, so both counts stay 0; as a non-target it lets B have it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Overlap,
    ::testing::Values(OverlapCase{"LaterSibling", 0, 0, false, false, 0, 1},
                      OverlapCase{"HigherCanvas", 0, 5, false, false, 0, 1},
                      OverlapCase{"LowerCanvasUnder", 5, 0, false, false, 1, 0},
                      OverlapCase{"CoverBlocks", 0, 0, true, true, 0, 0},
                      OverlapCase{"CoverLetsThrough", 0, 0, true, false, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Records the pointer events it gets.
class Recorder : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler {
 public:
  std::vector<std::string> events;
  void OnPointerDown(const PointerEvent&) override { events.push_back("down"); }
  void OnPointerUp(const PointerEvent&) override { events.push_back("up"); }
  void OnPointerClick(const PointerEvent&) override { events.push_back("click"); }
};

TEST(UiEventDispatcher, DeliversDownUpAndClickInOrderToTheNearestHandlerAbove) {
  testing::TestEngine t;
  Scene& s = t.scenes().CreateScene("S");
  testing::UiBuilder ui(s);
  Image& panel = ui.ImageAt("Panel", ui.Canvas("Canvas"), {0, 0}, {600, 600});
  Recorder& r = panel.gameObject().Add<Recorder>();
  // The icon is hit first but handles nothing, so the events climb to the recorder on its parent
  // panel.
  ui.ImageAt("Icon", panel.gameObject(), {0, 0}, {100, 100});
  t.TapScreen(ScreenOfCanvas({0, 0}));
  EXPECT_EQ(r.events, (std::vector<std::string>{"down", "up", "click"}));
  UiEventDispatcher& d = t.engine().service<UiEventDispatcher>();
  // The raycast returns the object that was hit, the icon, not the panel that handles its events.
  // The panel reaches 300 from the centre, so the point at 400 hits nothing.
  EXPECT_EQ(d.RaycastTop(ScreenOfCanvas({0, 0})), s.Find("Canvas/Panel/Icon"));
  EXPECT_EQ(d.RaycastTop(ScreenOfCanvas({400, 400})), nullptr);
}

}  // namespace
}  // namespace lumora::engine
