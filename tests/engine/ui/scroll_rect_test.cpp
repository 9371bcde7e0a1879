/*
 * Drags, wheels and positions a scroll view and checks where its content ends up and which buttons
 * inside it can be clicked. In the list tests the content is 1200 wide in a 400-wide viewport, so
 * it can travel 800: its x runs from 0 at the start to -800 at the end, and the normalized
 * position is the distance travelled divided by 800. The last test builds its own vertical view
 * whose content is smaller than the viewport.
 */
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include "engine/ui/rect_mask_2d.h"
#include "tests/support/test_engine.h"
#include "tests/support/ui_builder.h"

namespace lumora::engine {
namespace {

using testing::ScreenOfCanvas;

// A horizontal list: a 400x200 viewport at the canvas centre, clipping a 1200-wide content
// that starts at the viewport's left edge, with a button at the content's left end.
class HorizontalList : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene& s = t.scenes().CreateScene("S");
    testing::UiBuilder ui(s);
    GameObject& canvas = ui.Canvas("Canvas");
    viewport = &ui.ImageAt("Viewport", canvas, {0, 0}, {400, 200}).gameObject();
    viewport->Add<RectMask2D>();
    content = &MakeContent(ui, "Content", 1200);
    // 100 and 1100 from the content's left edge.
    ui.ButtonAt("First", *content, {-500, 0}, {150, 150}, &firstClicks);
    ui.ButtonAt("Far", *content, {500, 0}, {150, 150}, &farClicks);
    scroll = &viewport->Add<ScrollRect>();
    scroll->content = content;
    scroll->vertical = false;
  }

  GameObject& MakeContent(testing::UiBuilder& ui, const std::string& name, float width) {
    GameObject& c = ui.Element(name, *viewport, {0, 0}, {width, 200});
    RectTransform& r = *c.rectTransform();
    // Anchor and pivot both sit at the middle of the left edge, so anchoredPosition.x is the
    // offset between the left edges of content and viewport. The expected values 0, -200 and -800
    // rest on this.
    r.anchorMin = r.anchorMax = {0, 0.5f};
    r.pivot = {0, 0.5f};
    return c;
  }

  float ContentX() const { return content->rectTransform()->anchoredPosition.x; }

  testing::TestEngine t;
  GameObject* viewport = nullptr;
  GameObject* content = nullptr;
  ScrollRect* scroll = nullptr;
  int firstClicks = 0, farClicks = 0;
};

TEST_F(HorizontalList, DragMovesTheContentAndIsNotAClick) {
  // The drag starts on "First", whose centre is at canvas x -200 + 100 = -100. The button moves
  // along with the pointer, so the release is over it again and still must not count as a click.
  t.DragScreen(ScreenOfCanvas({-100, 0}), ScreenOfCanvas({-400, 0}));
  EXPECT_FLOAT_EQ(ContentX(), -300);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 300.0f / 800.0f, 1e-5);
  EXPECT_EQ(firstClicks, 0);
}

TEST_F(HorizontalList, ContentStaysWithinItsRange) {
  t.DragScreen(ScreenOfCanvas({-100, 0}), ScreenOfCanvas({300, 0}));
  EXPECT_FLOAT_EQ(ContentX(), 0);
  // Three drags of 300 ask for 900, more than the 800 available, so the last one is cut short.
  for (int i = 0; i < 3; ++i) t.DragScreen(ScreenOfCanvas({150, 0}), ScreenOfCanvas({-150, 0}));
  EXPECT_FLOAT_EQ(ContentX(), -800);
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1);
}

TEST_F(HorizontalList, WheelScrollsAlongTheOnlyAxis) {
  t.engine().input().QueueWheel(-2);  // towards the user: further along the list
  // The pointer has to be over the viewport for the wheel to reach it.
  t.PointerMove(ScreenOfCanvas({0, 0}));
  t.Frame();
  EXPECT_FLOAT_EQ(ContentX(), -2 * scroll->scrollSensitivity);
  t.engine().input().QueueWheel(1);
  t.Frame();
  EXPECT_FLOAT_EQ(ContentX(), -scroll->scrollSensitivity);
}

TEST_F(HorizontalList, NormalizedPositionPlacesTheContent) {
  scroll->SetHorizontalNormalizedPosition(1);
  EXPECT_FLOAT_EQ(ContentX(), -800);
  // A quarter of 800 is 200. The 7 further down is beyond the end and is held at 1.
  scroll->SetHorizontalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(ContentX(), -200);
  scroll->SetHorizontalNormalizedPosition(7);
  EXPECT_FLOAT_EQ(ContentX(), -800);
}

TEST_F(HorizontalList, ContentOutsideTheViewportIsNotTappable) {
  // "Far" stands at canvas x 900, outside the 400-wide viewport.
  t.TapScreen(ScreenOfCanvas({900, 0}));
  EXPECT_EQ(farClicks, 0);
  scroll->SetHorizontalNormalizedPosition(1);
  // Scrolled to the end, "Far" moves from 900 to 900 - 800 = 100. "First" has gone to -900, so the
  // tap at -100 finds neither button.
  t.TapScreen(ScreenOfCanvas({100, 0}));  // the content's 1100 is now at canvas 100
  EXPECT_EQ(farClicks, 1);
  t.TapScreen(ScreenOfCanvas({-100, 0}));
  EXPECT_EQ(firstClicks, 0);
}

TEST_F(HorizontalList, RetargetedContentScrollsInsteadOfTheOld) {
  testing::UiBuilder ui(*t.scenes().Get("S"));
  GameObject& other = MakeContent(ui, "Other", 600);
  scroll->SetContent(&other);
  // The new content is 600 wide and can travel 200, so a drag of 400 stops at -200. The old
  // content must stay put.
  t.DragScreen(ScreenOfCanvas({100, 0}), ScreenOfCanvas({-300, 0}));
  EXPECT_FLOAT_EQ(other.rectTransform()->anchoredPosition.x, -200);
  EXPECT_FLOAT_EQ(ContentX(), 0);
}

TEST(ScrollRect, ContentSmallerThanTheViewportRestsAtTheTop) {
  testing::TestEngine t;
  Scene& s = t.scenes().CreateScene("S");
  testing::UiBuilder ui(s);
  GameObject& view = ui.ImageAt("View", ui.Canvas("Canvas"), {0, 0}, {300, 600}).gameObject();
  GameObject& content = ui.Element("Content", view, {0, -50}, {300, 200});
  ScrollRect& scroll = view.Add<ScrollRect>();
  scroll.content = &content;
  scroll.horizontal = false;
  t.DragScreen(ScreenOfCanvas({0, 0}), ScreenOfCanvas({0, 100}));
  // The view's top is 300 above its centre and the content is 200 high, so its centre rests at 300
  // - 100 = 200, wherever the drag would have left it.
  EXPECT_FLOAT_EQ(content.rectTransform()->anchoredPosition.y, 200);  // top edges meet
  EXPECT_FLOAT_EQ(content.rectTransform()->anchoredPosition.x, 0);
}

}  // namespace
}  // namespace lumora::engine
