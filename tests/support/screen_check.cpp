/*
 * Compares a drawn frame with a stored picture, both reduced in size. ScreenMatches draws, shrinks
 * the frame, loads the reference and compares them square by square, leaving pictures of a
 * mismatch in the output folder. For frames to repeat from run to run, the random generators are
 * given fixed seeds and the stepping functions wait for network replies before each frame. With
 * LUMORA_SCREENS_UPDATE set to 1, the reference is written instead of compared.
 */
#include "tests/support/screen_check.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "app/activities/common/parent_set.h"
#include "app/activities/matching/unopened_matching.h"
#include "app/caregiver/parent_lock_manager.h"
#include "app/core/progress.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/net/http_client.h"
#include "engine/world2d/confetti.h"
#include "tests/support/test_engine.h"

namespace lumora::testing {

namespace {

// A reference pixel changed clearly when one of its channels moved by this much (of 255)...
constexpr int kClearChange = 40;
// ...and a square differs when this many of its pixels did,
constexpr int kClearPixelsPerBlock = 2;
// or when its pixels moved by this much on average.
constexpr int kMeanChangePerBlock = 10;

// The largest move among the three channels, not their sum: (10, 20, 30) against (15, 70, 30) is
// 50.
int Change(const uint8_t* a, const uint8_t* b) {
  int d = 0;
  for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int(a[c]) - int(b[c])));
  return d;
}

// x1 and y1 lie one past the box, hence the - 1 on the far edges. The box must hold at least one
// pixel and lie within the image.
void Outline(ScreenImage& image, int x0, int y0, int x1, int y1) {
  const uint8_t magenta[3] = {255, 0, 255};
  for (int x = x0; x < x1; ++x) {
    std::copy(magenta, magenta + 3, image.at(x, y0));
    std::copy(magenta, magenta + 3, image.at(x, y1 - 1));
  }
  for (int y = y0; y < y1; ++y) {
    std::copy(magenta, magenta + 3, image.at(x0, y));
    std::copy(magenta, magenta + 3, image.at(x1 - 1, y));
  }
}

// Walks the whole tree under the object, giving each confetti the same seed.
void SeedConfetti(engine::GameObject& go) {
  for (const auto& c : go.components()) {
    if (auto* confetti = dynamic_cast<engine::Confetti*>(c.get())) confetti->random().Seed(5);
  }
  for (const auto& child : go.children()) SeedConfetti(*child);
}

bool UpdatingReferences() {
  const char* v = std::getenv("LUMORA_SCREENS_UPDATE");
  return v && std::string(v) == "1";
}

}  // namespace

// Averages each square of kScreenReduction pixels a side into one, which softens small drawing
// differences. Expects four bytes a pixel and drops the alpha. Columns and rows left over at the
// right and bottom edges are ignored.
ScreenImage ReduceFrame(const SDL_Surface& frame) {
  ScreenImage out;
  out.width = frame.w / kScreenReduction;
  out.height = frame.h / kScreenReduction;
  out.rgb.assign(static_cast<std::size_t>(out.width) * out.height * 3, 0);
  const auto* pixels = static_cast<const uint8_t*>(frame.pixels);
  constexpr int n = kScreenReduction * kScreenReduction;
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      int sum[3] = {0, 0, 0};
      for (int dy = 0; dy < kScreenReduction; ++dy) {
        // Rows are found by pitch, as a surface may pad them.
        const uint8_t* row =
            pixels + static_cast<std::size_t>(y * kScreenReduction + dy) * frame.pitch;
        for (int dx = 0; dx < kScreenReduction; ++dx) {
          const uint8_t* p = row + static_cast<std::size_t>(x * kScreenReduction + dx) * 4;
          for (int c = 0; c < 3; ++c) sum[c] += p[c];  // RGBA32: bytes in RGBA order
        }
      }
      // Adding n / 2 before the division rounds to the nearest value instead of down.
      for (int c = 0; c < 3; ++c) out.at(x, y)[c] = static_cast<uint8_t>((sum[c] + n / 2) / n);
    }
  }
  return out;
}

bool LoadScreenImage(const std::filesystem::path& png, ScreenImage& image) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) return false;
  // Whatever format the file has, it becomes three bytes a pixel, the layout of ScreenImage. The
  // first surface is freed before the check so that a failed conversion does not leak it.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  if (!rgb) return false;
  image.width = rgb->w;
  image.height = rgb->h;
  image.rgb.resize(static_cast<std::size_t>(rgb->w) * rgb->h * 3);
  for (int y = 0; y < rgb->h; ++y) {
    const auto* row =
        static_cast<const uint8_t*>(rgb->pixels) + static_cast<std::size_t>(y) * rgb->pitch;
    std::copy(row, row + rgb->w * 3, image.at(0, y));
  }
  SDL_FreeSurface(rgb);
  return true;
}

bool SaveScreenImage(const std::filesystem::path& png, const ScreenImage& image) {
  if (image.empty()) return false;
  std::error_code ec;
  // The error is not looked at here: without the folder, the save below fails and returns false.
  if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path(), ec);
  // SDL wants writable pixels and does not own them, so this copy has to live until the surface is
  // freed.
  auto copy = image.rgb;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), image.width, image.height, 24,
                                                      image.width * 3, SDL_PIXELFORMAT_RGB24);
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, png.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

ScreenDifference CompareScreens(const ScreenImage& expected, const ScreenImage& actual) {
  ScreenDifference d;
  d.picture = actual;
  // Returns before any pixel is read, since the same x and y would not mean the same place in both
  // pictures. The callers must look at sizesDiffer as well as the count of squares.
  if (expected.width != actual.width || expected.height != actual.height) {
    d.sizesDiffer = true;
    return d;
  }
  for (int by = 0; by < actual.height; by += kScreenBlock) {
    for (int bx = 0; bx < actual.width; bx += kScreenBlock) {
      // Squares at the right and bottom edges are cut to the picture, so count can be smaller
      // there.
      const int x1 = std::min(bx + kScreenBlock, actual.width);
      const int y1 = std::min(by + kScreenBlock, actual.height);
      int clear = 0, total = 0, count = 0;
      for (int y = by; y < y1; ++y) {
        for (int x = bx; x < x1; ++x) {
          const int c = Change(expected.at(x, y), actual.at(x, y));
          clear += c >= kClearChange;
          total += c;
          ++count;
        }
      }
      // A square passes when both measures are low. Among 100 pixels, one that moved by 200 passes
      // (1 clear, 200 under 1000), two that moved by 40 fail, and so does a shift of 10 in all of
      // them (1000).
      if (clear < kClearPixelsPerBlock && total < kMeanChangePerBlock * count) continue;
      if (d.differingBlocks++ == 0) {
        // Back in pixels of the full frame, where someone looks for the spot.
        d.firstX = bx * kScreenReduction;
        d.firstY = by * kScreenReduction;
      }
      // Drawn into the copy in d.picture; the comparison goes on reading actual, so outlines do
      // not count as changes.
      Outline(d.picture, bx, by, x1, y1);
    }
  }
  return d;
}

// Reaches confetti in the scenes loaded now, so it has to be called again after another scene
// loads.
void SeedDraws(TestEngine& app) {
  Progress::rng.Seed(1);
  ParentSet::rng.Seed(2);
  ParentLockManager::rng.Seed(3);
  Matching4::random.Seed(4);
  for (const auto& scene : app.scenes().scenes()) {
    for (const auto& root : scene->roots()) SeedConfetti(*root);
  }
}

// Measured on the real clock, because the app's own time stands still while no frame is run.
// pending is read again after each Pump, so a request sent by a reply's handler is waited for too.
bool AwaitReplies(TestEngine& app, double wallSeconds) {
  auto& http = app.engine().service<engine::HttpClient>();
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
  while (http.pending() > 0) {
    if (std::chrono::steady_clock::now() > end) return false;
    http.Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool StepAnswered(TestEngine& app, double seconds) {
  // With a frame of 1/60 s, 0.5 seconds is 30 frames.
  const long frames = std::lround(seconds / app.backend().frameDelta());
  for (long i = 0; i < frames; ++i) {
    // Waiting before each frame keeps a reply from landing some frames later on a slow machine.
    // Requests made in the last frame are left pending.
    if (!AwaitReplies(app)) return false;
    app.Frame();
  }
  return true;
}

bool StepAnsweredUntil(TestEngine& app, const std::function<bool()>& condition, double maxSeconds) {
  const double end = app.now() + maxSeconds;
  // Tested before the time limit: a condition that already holds succeeds without a frame, and one
  // met by the last frame still counts.
  while (!condition()) {
    if (app.now() >= end || !AwaitReplies(app)) return false;
    app.Frame();
  }
  return true;
}

// The size is part of the name, so each screen size has its own picture: "menu" at 1280 by 720 is
// menu-1280x720.png.
std::filesystem::path ScreenReference(const std::string& name, int screenWidth, int screenHeight) {
  return std::filesystem::path(LUMORA_TEST_FIXTURES_DIR) / "screens" /
         (name + "-" + std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + ".png");
}

::testing::AssertionResult ScreenMatches(TestEngine& app, const std::string& name) {
  app.backend().DrawFrame(app.engine());
  // Seeded again after the draw, so the steps up to the next check start from the same state
  // whatever numbers were used before.
  SeedDraws(app);
  const SDL_Surface* frame = app.backend().surface();
  if (!frame) return ::testing::AssertionFailure() << "no frame was drawn for " << name;
  const ScreenImage actual = ReduceFrame(*frame);
  const std::filesystem::path reference = ScreenReference(name, frame->w, frame->h);
  if (UpdatingReferences()) {
    if (!SaveScreenImage(reference, actual)) {
      return ::testing::AssertionFailure() << "cannot write the reference " << reference;
    }
    return ::testing::AssertionSuccess();
  }
  const std::string stem = reference.stem().string();
  const std::filesystem::path out = std::filesystem::path(LUMORA_TEST_SCREENS_OUT);
  ScreenImage expected;
  // A reference that cannot be loaded is a failure, not a pass; the frame is saved so that it can
  // be looked at.
  if (!LoadScreenImage(reference, expected)) {
    SaveScreenImage(out / (stem + ".actual.png"), actual);
    return ::testing::AssertionFailure()
           << "no reference picture " << reference << " (the frame is in "
           << (out / (stem + ".actual.png")) << "; scripts/screens makes references)";
  }
  const ScreenDifference d = CompareScreens(expected, actual);
  if (!d.sizesDiffer && d.differingBlocks == 0) return ::testing::AssertionSuccess();
  SaveScreenImage(out / (stem + ".actual.png"), actual);
  // When the sizes differ this is the plain frame, with no squares outlined.
  SaveScreenImage(out / (stem + ".diff.png"), d.picture);
  std::ostringstream why;
  if (d.sizesDiffer) {
    why << "the frame is " << actual.width << "x" << actual.height << " reduced, the reference "
        << expected.width << "x" << expected.height;
  } else {
    why << d.differingBlocks << " squares of " << kScreenBlock * kScreenReduction
        << " px differ, the first at (" << d.firstX << ", " << d.firstY << ")";
  }
  return ::testing::AssertionFailure()
         << "screen " << stem << " differs from its reference: " << why.str() << "; see "
         << (out / (stem + ".actual.png")) << " and " << (out / (stem + ".diff.png"));
}

}  // namespace lumora::testing
