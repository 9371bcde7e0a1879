// A screen point carried into an element's local space, through the canvas it is drawn on.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene_manager.h"
#include "tests/support/test_engine.h"
#include "tests/support/ui_builder.h"

namespace lumora::engine {
namespace {

using testing::ScreenOfCanvas;

TEST(RectTransformScreenPoint, FollowsPositionPivotAndScaleAndFailsOffCanvasOrFlat) {
  testing::TestEngine t;
  Scene& scene = t.scenes().CreateScene("S");
  testing::UiBuilder ui(scene);
  GameObject& canvas = ui.Canvas("Canvas");
  GameObject& bar = ui.Element("Bar", canvas, {100, -200}, {400, 20});
  bar.rectTransform()->pivot = {0, 0.5f};  // the pivot at its left edge
  t.Frame();
  struct Case {
    Vec2 canvasPoint;
    Vec2 local;
  };
  for (const Case& c : {Case{{100, -200}, {0, 0}}, Case{{300, -190}, {200, 10}},
                        Case{{50, -200}, {-50, 0}}}) {
    Vec2 local;
    ASSERT_TRUE(bar.rectTransform()->ScreenPointToLocal(ScreenOfCanvas(c.canvasPoint), local));
    EXPECT_NEAR(local.x, c.local.x, 1e-3);
    EXPECT_NEAR(local.y, c.local.y, 1e-3);
  }
  // A parent scaled by two halves the distances seen from inside.
  GameObject& holder = ui.Element("Holder", canvas, {0, 0}, {10, 10});
  holder.transform().SetLocalScale({2, 2, 1});
  GameObject& inner = ui.Element("Inner", holder, {10, 0}, {40, 40});
  Vec2 local;
  ASSERT_TRUE(inner.rectTransform()->ScreenPointToLocal(ScreenOfCanvas({60, 20}), local));
  EXPECT_NEAR(local.x, 20, 1e-3);
  EXPECT_NEAR(local.y, 10, 1e-3);

  holder.transform().SetLocalScale({0, 1, 1});
  EXPECT_FALSE(inner.rectTransform()->ScreenPointToLocal(ScreenOfCanvas({60, 20}), local));
  GameObject& loose = scene.CreateObject("Loose");
  loose.AddRectTransform();
  EXPECT_FALSE(loose.rectTransform()->ScreenPointToLocal({10, 10}, local));
}

}  // namespace
}  // namespace lumora::engine
