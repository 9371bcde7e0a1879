/*
 * Tests the screen comparison from both sides: damage a person would notice must be reported, and
 * harmless drawing noise must not. The fixture draws the settled home screen, copies it into a
 * Frame and keeps its reduced form as the reference. The damage and noise tests alter a copy of
 * that frame, reduce it the same way and look at the count of differing blocks. Where to paint is
 * read from the live canvas, so the app must not be stepped between the capture and BoxOf. The
 * last test needs no app and sends a small image through saving and loading.
 */
#include "tests/support/screen_check.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/ui/canvas_walker.h"
#include "tests/support/child.h"
#include "tests/support/test_app.h"

namespace lumora::testing {
namespace {

// A drawn frame held as full-size RGBA pixels that a test can doctor.
struct Frame {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  // Rows are packed without padding: with w = 100, pixel (3, 2) starts at byte (2 * 100 + 3) * 4 =
  // 812. Nothing checks the range, so callers must keep x and y inside the frame.
  uint8_t* at(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * w + x) * 4]; }
  ScreenImage Reduced() {
    // The surface borrows rgba instead of copying it, so the vector must outlive it, and freeing
    // the surface leaves the pixels alone.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    ScreenImage image = ReduceFrame(*s);
    SDL_FreeSurface(s);
    return image;
  }
};

// Screen pixels; the loops below take x1 and y1 as one past the last column and row.
struct Box {
  int x0, y0, x1, y1;
};

// The home screen as the child first sees it, and where its parts are on it.
class ScreenComparison : public ::testing::Test {
 protected:
  ScreenComparison() {
    Child(app).ReachHome();
    app.Step(2);  // the tiles stand still
    app.backend().DrawFrame(app.engine());
    const SDL_Surface* s = app.backend().surface();
    frame.w = s->w;
    frame.h = s->h;
    frame.rgba.resize(static_cast<std::size_t>(s->w) * s->h * 4);
    // Copied row by row because the surface's pitch may be wider than w * 4 bytes, while Frame has
    // no padding. The copy keeps the byte order, so the surface must hold four bytes a pixel in
    // RGBA order.
    for (int y = 0; y < s->h; ++y) {
      const auto* row =
          static_cast<const uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch;
      std::copy(row, row + s->w * 4, frame.at(0, y));
    }
    reference = frame.Reduced();
  }
  Box BoxOf(const std::string& path) {
    engine::GameObject* go = app.Find(path);
    EXPECT_NE(go, nullptr) << path;
    const auto node = engine::CanvasWalker::NodeOf(*go);
    // The transform may turn an axis round, so either corner can come out as the smaller one; min
    // and max put them in order.
    const engine::Vec2 a = node->toScreen.Apply(node->rect.min);
    const engine::Vec2 b = node->toScreen.Apply(node->rect.max);
    return {int(std::min(a.x, b.x)), int(std::min(a.y, b.y)), int(std::max(a.x, b.x)),
            int(std::max(a.y, b.y))};
  }

  TestApp app;
  Frame frame;
  ScreenImage reference;
};

TEST_F(ScreenComparison, AFrameDrawnAgainMatchesItself) {
  app.backend().DrawFrame(app.engine());
  EXPECT_EQ(CompareScreens(reference, ReduceFrame(*app.backend().surface())).differingBlocks, 0);
}

TEST_F(ScreenComparison, AButtonMovedByEightPixelsFails) {
  // The library tile, face, picture and caption, drawn 8 px further right (and down).
  for (const auto& [dx, dy] : {std::pair{8, 0}, std::pair{0, 8}, std::pair{-8, 0}}) {
    // The tile is wiped with one background colour, sampled 20 px outside its corner, and then
    // drawn again at the offset. Pixels are read from the untouched frame, as source and target
    // overlap. The wipe reaches 8 px past each side, so the offsets must not exceed that.
    Frame moved = frame;
    const Box b = BoxOf("Main:Canvas/HomePanel/Library");
    const uint8_t* bg = frame.at(b.x0 - 20, b.y0 - 20);
    for (int y = b.y0 - 8; y < b.y1 + 8; ++y) {
      for (int x = b.x0 - 8; x < b.x1 + 8; ++x) std::copy(bg, bg + 4, moved.at(x, y));
    }
    for (int y = b.y0; y < b.y1; ++y) {
      for (int x = b.x0; x < b.x1; ++x) {
        const uint8_t* p = frame.at(x, y);
        std::copy(p, p + 4, moved.at(x + dx, y + dy));
      }
    }
    EXPECT_GT(CompareScreens(reference, moved.Reduced()).differingBlocks, 0) << dx << "," << dy;
  }
}

TEST_F(ScreenComparison, ACaptionCutAtItsFootFails) {
  // The lower third of the caption's glyphs painted over with the face behind them.
  const Box c = BoxOf("Main:Canvas/HomePanel/Library/Caption");
  Frame cut = frame;
  // For a caption from row 100 to 130 this gives 100 + 30 * 2 / 3 = 120, so rows 120 to 129 are
  // painted over.
  const int from = c.y0 + (c.y1 - c.y0) * 2 / 3;
  for (int x = c.x0; x < c.x1; ++x) {
    // Sampled anew for each column, just below the caption, so a face that changes colour across
    // its width is still matched.
    const uint8_t* face = frame.at(x, c.y1 + 2);
    for (int y = from; y < c.y1; ++y) std::copy(face, face + 4, cut.at(x, y));
  }
  EXPECT_GT(CompareScreens(reference, cut.Reduced()).differingBlocks, 0);
}

TEST_F(ScreenComparison, AMissingPictureFails) {
  const Box p = BoxOf("Main:Canvas/HomePanel/Library/Picture");
  Frame blank = frame;
  const uint8_t* face = frame.at(p.x0 + 2, p.y0 - 4);
  for (int y = p.y0; y < p.y1; ++y) {
    for (int x = p.x0; x < p.x1; ++x) std::copy(face, face + 4, blank.at(x, y));
  }
  EXPECT_GT(CompareScreens(reference, blank.Reduced()).differingBlocks, 0);
}

TEST_F(ScreenComparison, AntiAliasingNoiseOnGlyphEdgesPasses) {
  // Every pixel that is neither the darkest nor the lightest of its neighbours, as glyph and
  // shape edges are, moved by up to a third of its contrast, and faint noise everywhere.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> faint(-3, 3);
  Frame noisy = frame;
  for (int y = 1; y + 1 < frame.h; ++y) {
    for (int x = 1; x + 1 < frame.w; ++x) {
      for (int c = 0; c < 3; ++c) {
        const int v = frame.at(x, y)[c];
        const int l = frame.at(x - 1, y)[c], r = frame.at(x + 1, y)[c];
        int n = v + faint(random);
        // Only the left and right neighbours count, channel by channel. With 40 and 220 beside a
        // value of 100, the contrast is 180 and the value moves by 60, to 40 or 160, give or take
        // the faint noise. Flat areas fail the strict comparison and get the faint noise alone.
        if (std::min(l, r) < v && v < std::max(l, r)) {
          n += (random() % 2 ? 1 : -1) * (std::max(l, r) - std::min(l, r)) / 3;
        }
        // Without the clamp a value of -3 would wrap to 253 and turn a black pixel nearly white.
        noisy.at(x, y)[c] = static_cast<uint8_t>(std::clamp(n, 0, 255));
      }
    }
  }
  const ScreenDifference d = CompareScreens(reference, noisy.Reduced());
  EXPECT_EQ(d.differingBlocks, 0) << "first at " << d.firstX << "," << d.firstY;
}

TEST(ScreenReferences, ARoundTripThroughThePngKeepsEveryPixel) {
  ScreenImage image;
  image.width = 7;
  image.height = 5;
  // The bytes wrap at 256, so the eighth is 259 - 256 = 3. As 37 is odd, all 105 values differ,
  // and swapped channels or rows would show.
  for (int i = 0; i < 7 * 5 * 3; ++i) image.rgb.push_back(static_cast<uint8_t>(i * 37));
  TempDir dir;
  ASSERT_TRUE(SaveScreenImage(dir / "a.png", image));
  ScreenImage back;
  ASSERT_TRUE(LoadScreenImage(dir / "a.png", back));
  EXPECT_EQ(back.width, 7);
  EXPECT_EQ(back.height, 5);
  EXPECT_EQ(back.rgb, image.rgb);
}

}  // namespace
}  // namespace lumora::testing
