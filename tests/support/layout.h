#pragma once

// Geometry of a laid-out screen, as the child sees it: where UI elements stand on screen, where
// a label's text is drawn, and the checks a layout must pass (inside its box, apart from its
// neighbours, on one line).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/rect_transform.h"
#include "tests/support/test_engine.h"

namespace lumora::testing {

// A screen rectangle in pixels, y down.
using ScreenBox = engine::Rect;

// The screen rectangle of a UI element (its RectTransform carried to the screen), or nothing
// when it is not under a canvas.
std::optional<ScreenBox> ScreenRectOf(engine::GameObject& element);

// A label's text as it is drawn: the block of its lines where the label places it, in pixels
// (as wide as its widest line, as high as its lines), and how many lines it takes (wrapping
// included).
struct TextBlock {
  ScreenBox box;
  int lines = 0;
};
std::optional<TextBlock> TextBlockOf(TestEngine& app, engine::GameObject& label);

// The screen rectangle of a world object's collider (the drawn area of its picture), through
// the active camera; nothing without a collider or a camera.
std::optional<ScreenBox> ColliderBoxOf(TestEngine& app, engine::GameObject& object);

// The same by path ("Scene:Path"); a failure is recorded for a path that is not found or not
// laid out.
std::optional<ScreenBox> ScreenRectAt(TestEngine& app, const std::string& path);
std::optional<TextBlock> TextBlockAt(TestEngine& app, const std::string& path);

// The distance between two rectangles (0 when they touch or overlap).
float Gap(const ScreenBox& a, const ScreenBox& b);
bool Overlap(const ScreenBox& a, const ScreenBox& b);

// inner lies inside outer, at least margin pixels in from every edge.
::testing::AssertionResult Inside(const ScreenBox& inner, const ScreenBox& outer, float margin = 0);
// a and b are at least gap pixels apart (0: they only must not overlap).
::testing::AssertionResult Apart(const ScreenBox& a, const ScreenBox& b, float gap = 0);
// The label's text is drawn on one line, no wider than the label's own rectangle.
::testing::AssertionResult OnOneLineInItsBox(TestEngine& app, const std::string& path);
// The label's text is drawn inside the label's own rectangle, on as many lines as it needs.
::testing::AssertionResult InItsBox(TestEngine& app, const std::string& path);
// No two of these touch targets overlap, and each pair is at least gap pixels apart.
::testing::AssertionResult TargetsApart(TestEngine& app, const std::vector<std::string>& paths,
                                        float gap);

// Pixels per reference unit on this screen (1 at 1920x1080).
float ScreenScale(TestEngine& app);

// The screens a layout is checked on (1920x1080 and 1280x720), and a size's name in a test's
// name ("1280x720").
extern const engine::ScreenSize kLayoutSizes[2];
std::string SizeName(const engine::ScreenSize& size);
struct SizeParamName {
  std::string operator()(const ::testing::TestParamInfo<engine::ScreenSize>& info) const {
    return SizeName(info.param);
  }
};

// A box as "[x0,y0 - x1,y1]".
std::string Describe(const ScreenBox& box);

}  // namespace lumora::testing
