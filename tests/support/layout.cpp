/*
 * Measures where UI elements, drawn text and colliders land on the screen, and turns those
 * measurements into gtest results. Element and label lookups end in ScreenRectOf and TextBlockOf,
 * which go through the canvas node of an object; colliders go through the active camera instead.
 * Inside and Apart judge plain boxes with half a pixel of tolerance, and the checks that take
 * paths find the objects, measure them and hand the boxes on. Nothing is kept between calls, so
 * each answer holds for the layout at that moment.
 */
#include "tests/support/layout.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/assets/texture.h"
#include "engine/core/game_object.h"
#include "engine/render/affine.h"
#include "engine/render/font_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walker.h"
#include "engine/ui/text.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/physics_2d.h"

namespace lumora::testing {

// The node's rect is in the element's own units; toScreen carries it to pixels. A rotated element
// gives the upright box around its corners.
std::optional<ScreenBox> ScreenRectOf(engine::GameObject& element) {
  const auto node = engine::CanvasWalker::NodeOf(element);
  if (!node) return std::nullopt;
  return engine::BoundsOf(node->toScreen, node->rect);
}

// Works in the label's own units and converts to pixels at the end, so a scaled label is measured
// as it shows. Gives nothing for an object without a Text, off a canvas, scaled to nothing, or
// whose text renders no texture.
std::optional<TextBlock> TextBlockOf(TestEngine& app, engine::GameObject& label) {
  auto* text = label.Get<engine::Text>();
  const auto node = engine::CanvasWalker::NodeOf(label);
  if (!text || !node) return std::nullopt;
  // Laid out as the label draws itself: the same pixel size, wrap width and placement.
  const engine::Affine2& m = node->toScreen;
  // The square root of the transform's area factor is its scale, whatever the rotation: scales of
  // 2 and 2 give a determinant of 4 and k = 2. Zero must stop here, because k divides below.
  const float k = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
  if (k <= 0) return std::nullopt;
  engine::FontLibrary& fonts = app.engine().service<engine::FontLibrary>();
  // Alignment counts row by row from the top left, three to a row: 5 gives column 2 and row 1, the
  // right edge at middle height.
  const int column = text->alignment % 3;
  const int row = text->alignment / 3;
  // Font size and wrap width are turned into whole pixels: size 45 at k = 0.5 is 22.5 and rounds
  // to 23. The width is rounded down so that lines do not run past the rect, and 0 stands for a
  // label that does not wrap.
  const engine::TextRequest request{
      text->font,
      std::max(1, static_cast<int>(std::lround(static_cast<float>(text->fontSize) * k))),
      text->DisplayText(),
      text->wrap ? std::max(1, static_cast<int>(std::floor(node->rect.size().x * k))) : 0, column};
  const int lineHeight = fonts.LineHeight(request.font, request.pixelSize);
  const auto texture = fonts.Render(request);
  if (!texture || lineHeight <= 0) return std::nullopt;
  // A wrapped block is as wide as its wrap width; the lines' ink is what shows.
  int widest = 0;
  std::size_t start = 0;
  // The <= lets an empty text, or the empty line after a last newline, still be measured once. For
  // "a\nbc" the starts are 0 and 2, then 5 ends the loop.
  while (start <= request.text.size()) {
    std::size_t end = request.text.find('\n', start);
    if (end == std::string::npos) end = request.text.size();
    widest = std::max(widest, fonts.LineWidth(request.font, request.pixelSize,
                                              request.text.substr(start, end - start)));
    start = end + 1;
  }
  // The loop above splits at newlines, not where the text wrapped, so a long paragraph measures
  // wider than it is drawn. The texture's width caps it: a 900 px paragraph wrapped into a 400 px
  // texture counts as 400. Dividing by k returns to the label's units.
  const engine::Vec2 size{static_cast<float>(std::min(widest, texture->width())) / k,
                          static_cast<float>(texture->height()) / k};
  const engine::Rect& r = node->rect;
  engine::Vec2 min;
  // The label's own y runs upward, so the top row hangs from max.y and the bottom row stands on
  // min.y. BoundsOf then takes the block to the screen, where y runs down.
  min.x = column == 0 ? r.min.x : column == 1 ? r.center().x - size.x * 0.5f : r.max.x - size.x;
  min.y = row == 0 ? r.max.y - size.y : row == 1 ? r.center().y - size.y * 0.5f : r.min.y;
  TextBlock block;
  block.box = engine::BoundsOf(m, {min, min + size});
  // Rounded because the texture need not be an exact multiple of the line height: 100 px at 48 px
  // a line is 2.08, so 2 lines.
  block.lines = std::max(
      1, static_cast<int>(std::lround(static_cast<double>(texture->height()) / lineHeight)));
  return block;
}

// ADD_FAILURE marks the test failed but lets it run on, so the caller must still check the result
// before using it.
std::optional<ScreenBox> ScreenRectAt(TestEngine& app, const std::string& path) {
  engine::GameObject* go = app.Find(path);
  if (!go) {
    ADD_FAILURE() << "no such element: " << path;
    return std::nullopt;
  }
  auto box = ScreenRectOf(*go);
  if (!box) ADD_FAILURE() << "not laid out on a canvas: " << path;
  return box;
}

std::optional<TextBlock> TextBlockAt(TestEngine& app, const std::string& path) {
  engine::GameObject* go = app.Find(path);
  if (!go) {
    ADD_FAILURE() << "no such label: " << path;
    return std::nullopt;
  }
  auto block = TextBlockOf(app, *go);
  if (!block) ADD_FAILURE() << "no text drawn: " << path;
  return block;
}

// On each axis the distance is positive on at most one side, and 0 when the spans meet. Boxes 3 px
// apart across and 4 px down are 5 px apart, corner to corner.
float Gap(const ScreenBox& a, const ScreenBox& b) {
  const float dx = std::max({0.0f, b.min.x - a.max.x, a.min.x - b.max.x});
  const float dy = std::max({0.0f, b.min.y - a.max.y, a.min.y - b.max.y});
  return std::hypot(dx, dy);
}

// Strict comparisons: boxes that share just an edge do not overlap.
bool Overlap(const ScreenBox& a, const ScreenBox& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string Describe(const ScreenBox& box) {
  std::ostringstream out;
  out << "[" << std::lround(box.min.x) << "," << std::lround(box.min.y) << " - "
      << std::lround(box.max.x) << "," << std::lround(box.max.y) << "]";
  return out.str();
}

::testing::AssertionResult Inside(const ScreenBox& inner, const ScreenBox& outer, float margin) {
  // Half a pixel of rounding is not a fault.
  const float slack = 0.5f;
  // The slack works in favour of the inner box: with a margin of 10 and an outer left edge at 100,
  // an inner edge at 109.5 still passes.
  if (inner.min.x + slack >= outer.min.x + margin && inner.min.y + slack >= outer.min.y + margin &&
      inner.max.x - slack <= outer.max.x - margin && inner.max.y - slack <= outer.max.y - margin) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << Describe(inner) << " is not inside " << Describe(outer) << " by " << margin << " px";
}

::testing::AssertionResult Apart(const ScreenBox& a, const ScreenBox& b, float gap) {
  // The half pixel is given to the distance, not to the overlap: a gap of 7.5 meets a wanted 8,
  // while boxes that overlap by a fraction of a pixel fail.
  if (!Overlap(a, b) && Gap(a, b) + 0.5f >= gap) return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << Describe(a) << " and " << Describe(b) << " are ";
  if (Overlap(a, b)) return failure << "overlapping";
  return failure << "closer than " << std::to_string(gap) << " px";
}

namespace {

::testing::AssertionResult TextInBox(TestEngine& app, const std::string& path, bool oneLine) {
  // Measures the text and the label's rect separately, then compares them. Past the check of block
  // the label is known to have a Text, so the messages can read it.
  engine::GameObject* go = app.Find(path);
  if (!go) return ::testing::AssertionFailure() << "no such label: " << path;
  const auto block = TextBlockOf(app, *go);
  const auto box = ScreenRectOf(*go);
  if (!block || !box) return ::testing::AssertionFailure() << "no text drawn: " << path;
  if (oneLine && block->lines != 1) {
    return ::testing::AssertionFailure() << path << " \"" << go->Get<engine::Text>()->text
                                         << "\" takes " << block->lines << " lines";
  }
  // One line is measured across its box; a block of lines also up and down.
  ScreenBox outer = *box;
  // Stretching the outer box to the text's own top and bottom leaves the sides as the limits that
  // can fail. A line taller than its rect therefore passes.
  if (oneLine) {
    outer.min.y = std::min(outer.min.y, block->box.min.y);
    outer.max.y = std::max(outer.max.y, block->box.max.y);
  }
  auto inside = Inside(block->box, outer);
  if (!inside) inside << " (" << path << " \"" << go->Get<engine::Text>()->text << "\")";
  return inside;
}

}  // namespace

::testing::AssertionResult OnOneLineInItsBox(TestEngine& app, const std::string& path) {
  return TextInBox(app, path, true);
}

::testing::AssertionResult InItsBox(TestEngine& app, const std::string& path) {
  return TextInBox(app, path, false);
}

::testing::AssertionResult TargetsApart(TestEngine& app, const std::vector<std::string>& paths,
                                        float gap) {
  // All targets are measured before any are compared, so one that is not laid out is reported
  // ahead of a pair that stands too close.
  std::vector<std::pair<std::string, ScreenBox>> boxes;
  for (const std::string& p : paths) {
    engine::GameObject* go = app.Find(p);
    const auto box = go ? ScreenRectOf(*go) : std::nullopt;
    if (!box) return ::testing::AssertionFailure() << "no such target: " << p;
    boxes.emplace_back(p, *box);
  }
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // Starting at i + 1 compares each pair once and no target with itself: three paths make three
    // comparisons. The first bad pair ends the check.
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      if (auto apart = Apart(boxes[i].second, boxes[j].second, gap); !apart) {
        return apart << ": " << boxes[i].first << " and " << boxes[j].first;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Projects the four corners, offset plus or minus half the size, and takes the upright box around
// them, so a turned object is covered too. A single corner without a screen position gives
// nothing.
std::optional<ScreenBox> ColliderBoxOf(TestEngine& app, engine::GameObject& object) {
  const auto* box = object.Get<engine::BoxCollider2D>();
  if (!box) return std::nullopt;
  // Starts inside out, so the first corner sets both ends.
  ScreenBox out{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
  for (const float sx : {-0.5f, 0.5f}) {
    for (const float sy : {-0.5f, 0.5f}) {
      const engine::Vec3 world = object.transform().TransformPoint(
          {box->offset.x + box->size.x * sx, box->offset.y + box->size.y * sy, 0});
      const auto at = engine::Physics2D::WorldToScreen(app.engine(), world);
      if (!at) return std::nullopt;
      out.min = {std::min(out.min.x, at->x), std::min(out.min.y, at->y)};
      out.max = {std::max(out.max.x, at->x), std::max(out.max.y, at->y)};
    }
  }
  return out;
}

float ScreenScale(TestEngine& app) { return engine::Canvas::ScaleFor(app.engine().screenSize()); }

// A const at namespace scope is private to its source file by default; the extern declaration in
// the header is what lets tests link to this one.
const engine::ScreenSize kLayoutSizes[2] = {{1920, 1080}, {1280, 720}};

std::string SizeName(const engine::ScreenSize& size) {
  return std::to_string(size.width) + "x" + std::to_string(size.height);
}

}  // namespace lumora::testing
