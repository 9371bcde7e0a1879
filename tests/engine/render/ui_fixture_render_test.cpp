/*
 * Loads the UiFixture scene, draws one frame and compares chosen pixels with the colours and
 * places expected of its elements. The fixture class does this afresh for each test, so the tests
 * only read and share no state. The coordinates are tied to the scene's layout: moving an element
 * there means moving its probes here.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "tests/support/test_engine.h"

namespace lumora::engine {
namespace {

using Pixel = testing::TestEngine::Pixel;

bool Near(const Pixel& p, int r, int g, int b, int tolerance = 12) {
  return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance &&
         std::abs(p.b - b) <= tolerance;
}

// Negative channels are ruled out first, since three equal ones would otherwise pass as grey.
bool IsGrey(const Pixel& p) {
  return p.r >= 0 && std::abs(p.r - p.g) <= 4 && std::abs(p.g - p.b) <= 4;
}

::testing::AssertionResult Looks(const Pixel& p, int r, int g, int b) {
  if (Near(p, r, g, b)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "pixel is (" << p.r << ", " << p.g << ", " << p.b << "), expected about (" << r << ", "
         << g << ", " << b << ")";
}

// The background of the fixture: the camera's cream.
constexpr int kCream[3] = {0xFF, 0xF6, 0xE5};

class UiFixtureFrame : public ::testing::Test {
 protected:
  // A failed assertion here skips the test body, so no probe reads a frame that was not drawn.
  void SetUp() override {
    ASSERT_TRUE(t.LoadScene("UiFixture"));
    ASSERT_TRUE(t.DrawFrame());
  }
  testing::TestEngine t;
};

TEST_F(UiFixtureFrame, WritesThePngAtTheScreenSize) {
  testing::TempDir dir;
  const std::filesystem::path file = t.Screenshot(dir / "UiFixture.png");
  ASSERT_FALSE(file.empty());
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

TEST_F(UiFixtureFrame, DrawsTheSpriteInItsColour) {
  EXPECT_TRUE(Looks(t.PixelAt(312, 270), 0xEB, 0x57, 0x57));
  // The circle's corner region stays background.
  EXPECT_TRUE(Looks(t.PixelAt(312 - 95, 270 - 95), kCream[0], kCream[1], kCream[2]));
}

// The columns next to the centre would catch a thin sliver, the outer ones a card drawn without
// its turn.
TEST_F(UiFixtureFrame, CardTurnedToNinetyDegreesDrawsNothing) {
  for (int dx : {-60, -2, 0, 2, 60}) {
    EXPECT_TRUE(Looks(t.PixelAt(690 + dx, 270), kCream[0], kCream[1], kCream[2])) << dx;
  }
}

// Half the width lies between 45 and 60 px; at full width the card would cover the last probe too.
TEST_F(UiFixtureFrame, CardTurnedToSixtyDegreesIsHalfAsWide) {
  EXPECT_TRUE(Looks(t.PixelAt(690, 702), 0x56, 0xCC, 0xF2));
  EXPECT_TRUE(Looks(t.PixelAt(690 + 45, 702), 0x56, 0xCC, 0xF2));
  EXPECT_TRUE(Looks(t.PixelAt(690 + 60, 702), kCream[0], kCream[1], kCream[2]));
}

TEST_F(UiFixtureFrame, DrawsTheLineWithItsTint) {
  EXPECT_TRUE(Looks(t.PixelAt(340, 918), 0x27, 0xAE, 0x60));
  EXPECT_TRUE(Looks(t.PixelAt(340, 918 - 14), kCream[0], kCream[1], kCream[2]));
  EXPECT_TRUE(Looks(t.PixelAt(560, 918), kCream[0], kCream[1], kCream[2]));
}

// The fill ends between x 1285 and 1296, so the two middle probes pin the amount to about ten
// pixels.
TEST_F(UiFixtureFrame, BarIsFilledToItsAmount) {
  EXPECT_TRUE(Looks(t.PixelAt(1150, 340), 0x2F, 0x80, 0xED));
  EXPECT_TRUE(Looks(t.PixelAt(1285, 340), 0x2F, 0x80, 0xED));
  EXPECT_TRUE(Looks(t.PixelAt(1296, 340), 0xE3, 0xD9, 0xC6));
  EXPECT_TRUE(Looks(t.PixelAt(1730, 340), 0xE3, 0xD9, 0xC6));
}

TEST_F(UiFixtureFrame, GreyedButtonIsGrey) {
  const Pixel greyed = t.PixelAt(1280, 540);
  EXPECT_TRUE(IsGrey(greyed)) << greyed.r << " " << greyed.g << " " << greyed.b;
  // White is grey as well by IsGrey, so the shade must also be clearly darker.
  EXPECT_LT(greyed.r, 200);
  // Its neighbour, the same button not greyed, keeps its blue.
  EXPECT_TRUE(Looks(t.PixelAt(1280, 720), 0x2F, 0x80, 0xED));
}

TEST_F(UiFixtureFrame, TextIsDrawn) {
  // Dark ink inside the title's box, none beside it.
  int ink = 0, beside = 0;
  // Ink is a red value under 90. The box holds 680 * 60 = 40800 pixels, of which more than 2000
  // must be dark.
  for (int x = 1100; x < 1780; ++x) {
    for (int y = 110; y < 170; ++y) ink += t.PixelAt(x, y).r < 90 ? 1 : 0;
  }
  for (int x = 1100; x < 1780; ++x) {
    for (int y = 30; y < 80; ++y) beside += t.PixelAt(x, y).r < 90 ? 1 : 0;
  }
  EXPECT_GT(ink, 2000);
  EXPECT_EQ(beside, 0);
  // The white caption on the play button.
  int white = 0;
  // One row through the caption is enough: the button's blue has a red of only 0x2F, so values
  // over 240 come from the letters.
  for (int x = 1380; x < 1500; ++x) white += t.PixelAt(x, 720).r > 240 ? 1 : 0;
  EXPECT_GT(white, 5);
}

}  // namespace
}  // namespace lumora::engine
