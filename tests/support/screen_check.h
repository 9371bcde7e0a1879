#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace lumora::testing {

class TestEngine;

// A frame as the screen tests keep it: reduced by kScreenReduction in each direction (a box
// average, which also evens out the anti-aliasing of glyph edges), RGB, rows from the top.
struct ScreenImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // width * height * 3

  bool empty() const { return width == 0 || height == 0; }
  const uint8_t* at(int x, int y) const {
    return &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
  }
  uint8_t* at(int x, int y) { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

// One reference pixel stands for a square of this many screen pixels a side.
inline constexpr int kScreenReduction = 4;

// The surface (RGBA8) reduced for comparison.
ScreenImage ReduceFrame(const SDL_Surface& frame);
// PNG files of reduced frames; false (with nothing read or written) on failure.
bool LoadScreenImage(const std::filesystem::path& png, ScreenImage& image);
bool SaveScreenImage(const std::filesystem::path& png, const ScreenImage& image);

// How two reduced frames differ. The frames are cut into squares of kScreenBlock reference
// pixels; a square differs when several of its pixels changed clearly or the square as a whole
// changed its shade. A moved button, a cut caption or a missing picture changes whole squares
// along its edges; the faint noise of anti-aliasing changes none.
inline constexpr int kScreenBlock = 4;
struct ScreenDifference {
  bool sizesDiffer = false;
  int differingBlocks = 0;
  int firstX = -1, firstY = -1;  // screen pixels of the first differing square
  ScreenImage picture;           // the actual frame, differing squares outlined in magenta
};
ScreenDifference CompareScreens(const ScreenImage& expected, const ScreenImage& actual);

// Where the references live: tests/fixtures/screens/<name>-<w>x<h>.png.
std::filesystem::path ScreenReference(const std::string& name, int screenWidth, int screenHeight);

// Seeds the app's generators (the shuffles, the gate's sums) and the confetti of every object
// loaded now, so that what is drawn from here on is the same on every run.
void SeedDraws(TestEngine& app);

// Lets the web requests in flight end on the real clock without running a frame, so the app
// sees each reply on its next frame however long the request took; false when some were still
// running after wallSeconds.
bool AwaitReplies(TestEngine& app, double wallSeconds = 10);
// Frames for this many seconds of app time (or until the condition holds, at most maxSeconds),
// each one after the replies to the requests in flight have come (AwaitReplies): what a screen
// shows after a request then does not hang on how long the request took.
bool StepAnswered(TestEngine& app, double seconds);
bool StepAnsweredUntil(TestEngine& app, const std::function<bool()>& condition,
                       double maxSeconds = 10);

// Draws the scenes as they stand and compares the frame with the reference of this name at the
// engine's screen size. On a difference it writes <name>-<w>x<h>.actual.png and .diff.png
// under the build's test output and names them. With LUMORA_SCREENS_UPDATE=1 in the
// environment (scripts/screens) it writes the reference instead: nothing else writes them.
// It seeds the draws again (SeedDraws) once it has drawn, for the screens that follow.
::testing::AssertionResult ScreenMatches(TestEngine& app, const std::string& name);

}  // namespace lumora::testing

// A screen test's check: the frame as drawn now against its reference picture.
#define EXPECT_SCREEN(app, name) EXPECT_TRUE(::lumora::testing::ScreenMatches(app, name))
