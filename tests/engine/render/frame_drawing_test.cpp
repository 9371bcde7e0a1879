/*
 * Draws small scenes through a test engine and reads single pixels back, to check missing pictures
 * and fonts, texture changes, draw order, masks, sliced images, screenshots and scaling. Most
 * tests build a scene with UiBuilder, draw a frame and probe it with PixelAt. Canvas positions
 * start at the centre with y up, while pixels start at the top left with y down, so on a 1920 by
 * 1080 screen canvas point (x, y) is pixel (960 + x, 540 - y). CardTurn checks quad geometry
 * without an engine, and CanvasScaling compares computed positions without drawing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/builtin_sprites.h"
#include "engine/assets/texture.h"
#include "engine/core/log.h"
#include "engine/render/affine.h"
#include "engine/render/font_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/text.h"
#include "engine/world2d/camera.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/support/test_engine.h"
#include "tests/support/ui_builder.h"

namespace lumora::engine {
namespace {

using Pixel = testing::TestEngine::Pixel;
using testing::ScreenOfCanvas;

// Each channel may be off by up to 8, which leaves room for rounding and filtering: a grey of 214
// accepts 206 to 222.
bool Is(const Pixel& p, int r, int g, int b) {
  return std::abs(p.r - r) <= 8 && std::abs(p.g - g) <= 8 && std::abs(p.b - b) <= 8;
}

// Collects the log lines written while it lives.
class LogLines {
 public:
  // The sink holds a pointer to this object, so it must stay where it was built until the
  // destructor removes the sink. Tests declare it before the engine, so it also hears what the
  // engine logs while starting and stopping.
  LogLines() {
    id_ = Log::AddSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  // Runs before the members are destroyed, so no line can arrive after the vector is gone.
  ~LogLines() { Log::RemoveSink(id_); }
  // Counts lines, not occurrences: a line that holds the part twice counts once.
  int Count(const std::string& part) const {
    int n = 0;
    for (const auto& l : lines) n += l.find(part) != std::string::npos ? 1 : 0;
    return n;
  }
  std::vector<std::string> lines;

 private:
  int id_;
};

// Builds an opaque RGBA picture, four bytes a pixel, so 4 by 4 takes 64 bytes. The cast makes the
// size product a size_t rather than an int.
std::shared_ptr<Texture> Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> px(static_cast<std::size_t>(w) * h * 4);
  for (std::size_t i = 0; i < px.size(); i += 4) {
    px[i] = r;
    px[i + 1] = g;
    px[i + 2] = b;
    px[i + 3] = 255;
  }
  return std::make_shared<Texture>(w, h, std::move(px));
}

// How wide a card of width 1 stands after a turn about y.
struct TurnCase {
  float yDegrees;
  // Compared with 0 exactly to choose the branch in the test, so an edge-on case has to be given
  // as a plain 0.
  float width;  // 0: edge-on, nothing drawn
};

class CardTurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(CardTurn, WidthIsForeshortenedByTheCosineOfTheTurn) {
  const Affine2 m = Affine2::FromLocal({}, Quat::FromEuler({0, GetParam().yDegrees, 0}), {1, 1, 1});
  // The left matrix mirrors y and the rectangle is a unit square about the origin, so the quad
  // should measure the absolute cosine by 1. At 120 degrees the cosine is -0.5 and the card shows
  // its back, yet the width is 0.5.
  const auto quad = QuadOf(Affine2{1, 0, 0, -1, 0, 0} * m, {{-0.5f, -0.5f}, {0.5f, 0.5f}});
  // Edge-on must give no quad at all, even if rounding leaves the cosine a hair away from zero.
  if (GetParam().width == 0) {
    EXPECT_FALSE(quad.has_value());
  } else {
    ASSERT_TRUE(quad.has_value());
    EXPECT_NEAR(quad->size.x, GetParam().width, 1e-4);
    EXPECT_NEAR(quad->size.y, 1, 1e-4);
  }
}

// Covers front and back at full width, both half-width turns and both edge-on ones, so a lost sign
// or a missing absolute value shows up.
INSTANTIATE_TEST_SUITE_P(Turns, CardTurn,
                         ::testing::Values(TurnCase{0, 1}, TurnCase{60, 0.5f}, TurnCase{90, 0},
                                           TurnCase{120, 0.5f}, TurnCase{180, 1},
                                           TurnCase{270, 0}));

// Two tiles share the missing picture and two frames are drawn, so it is asked for several times
// while the log may hold one line about it.
TEST(FrameDrawing, MissingSpritePictureDrawsAGreyBoxAndLogsOnce) {
  LogLines log;
  testing::TestEngine t;
  Scene& s = t.scenes().CreateScene("S");
  testing::UiBuilder ui(s);
  GameObject& canvas = ui.Canvas("Canvas");
  auto missing = std::make_shared<Sprite>();
  missing->key = "no_such_picture";
  for (float x : {-300.0f, 300.0f}) ui.ImageAt("Tile", canvas, {x, 0}, {200, 200}).sprite = missing;
  ASSERT_TRUE(t.DrawFrame());
  ASSERT_TRUE(t.DrawFrame());
  EXPECT_TRUE(Is(t.PixelAt(960 - 300, 540), 214, 214, 214));
  EXPECT_TRUE(Is(t.PixelAt(960 + 300, 540), 214, 214, 214));
  EXPECT_EQ(log.Count("no_such_picture"), 1);
}

// A font can be missing in two ways: registered with a file that does not exist, or not registered
// under that name. Two texts use each font, so a count of 1 shows that the log line comes once per
// font, not per text.
TEST(FrameDrawing, MissingFontDrawsAGreyBoxAndLogsOnce) {
  LogLines log;
  testing::TestEngine t;
  t.engine().service<FontLibrary>().SetFontFile("Broken", "/nonexistent/Broken.ttf");
  Scene& s = t.scenes().CreateScene("S");
  testing::UiBuilder ui(s);
  GameObject& canvas = ui.Canvas("Canvas");
  for (const char* font : {"Broken", "NoSuchFont"}) {
    for (float y : {200.0f, -200.0f}) {
      // The offset of 100 keeps the boxes apart: "Broken" sits at y 200 and -200, "NoSuchFont" at
      // 300 and -100, each 80 high. The probes below take the upper box of each.
      Text& text =
          ui.Element(font, canvas, {0, y + (font[0] == 'B' ? 0 : 100)}, {400, 80}).Add<Text>();
      text.text = "Hello";
      text.font = font;
    }
  }
  ASSERT_TRUE(t.DrawFrame());
  EXPECT_TRUE(Is(t.PixelAt(960, 540 - 200), 214, 214, 214));
  EXPECT_TRUE(Is(t.PixelAt(960, 540 - 300), 214, 214, 214));
  EXPECT_EQ(log.Count("'Broken'"), 1);
  EXPECT_EQ(log.Count("'NoSuchFont'"), 1);
}

TEST(FrameDrawing, TextureChangesShowOnTheNextFrame) {
  testing::TestEngine t;
  Scene& s = t.scenes().CreateScene("S");
  testing::UiBuilder ui(s);
  auto texture = Solid(4, 4, 255, 0, 0);
  RawImage& raw = ui.Element("Video", ui.Canvas("Canvas"), {0, 0}, {400, 300}).Add<RawImage>();
  raw.texture = texture;
  EXPECT_TRUE(t.DrawFrame());
  EXPECT_TRUE(Is(t.PixelAt(960, 540), 255, 0, 0));
  // Same texture object and same size, new pixels: the renderer has to notice the change although
  // the pointer in the RawImage stays the same. The temporary picture lives to the end of this
  // statement, so its pixel pointer holds for the call.
  texture->Update(Solid(4, 4, 0, 255, 0)->pixels().data());
  EXPECT_TRUE(t.DrawFrame());
  EXPECT_TRUE(Is(t.PixelAt(960, 540), 0, 255, 0));
}

// Smaller z is nearer here. Depth is compared first, sortingOrder only decides between equal
// depths, and the canvas comes after the whole world.
TEST(FrameDrawing, WorldDrawsFarToNearThenByOrderAndUiOverIt) {
  testing::TestEngine t;
  Scene& s = t.scenes().CreateScene("S");
  s.CreateObject("Camera").Add<Camera>().backgroundColor = {0, 0, 0, 1};
  auto square = [&](const char* name, Vec3 pos, int order, Color c) {
    GameObject& go = s.CreateObject(name);
    go.transform().SetLocalPosition(pos);
    SpriteRenderer& r = go.Add<SpriteRenderer>();
    r.sprite = BuiltinSprite("builtin/white");
    r.color = c;
    r.sortingOrder = order;
  };
  // Listed near first: drawing must not follow the list.
  square("Near", {0, 0, -1}, 0, {1, 0, 0, 1});
  // Has the highest order, 9, yet must lie under "Near" where they overlap, because depth goes
  // before order.
  square("Far", {0.5f, 0, 1}, 9, {0, 1, 0, 1});
  // This and the next square share z 0, so only their orders, 0 and 3, decide which is on top.
  square("MidLow", {-2, 0, 0}, 0, {0, 0, 1, 1});
  square("MidHigh", {-1.5f, 0, 0}, 3, {1, 1, 0, 1});
  testing::UiBuilder ui(s);
  // Spans canvas y -450 to -350, which is pixel rows 890 to 990. The probe at row 940 hits it and
  // the one at 880 falls just above it.
  ui.ImageAt("Banner", ui.Canvas("Canvas"), {0, -400}, {1920, 100}).color = {1, 1, 1, 1};
  // The nearest square of the scene, and created after the banner, so neither depth nor creation
  // order may lift it over the UI.
  square("UnderBanner", {0, -3.7f, -5}, 0, {1, 0, 1, 1});
  EXPECT_TRUE(t.DrawFrame());
  EXPECT_TRUE(Is(t.PixelAt(960 + 40, 540), 255, 0, 0));       // near over far
  EXPECT_TRUE(Is(t.PixelAt(960 + 100, 540), 0, 255, 0));      // far where near is not
  EXPECT_TRUE(Is(t.PixelAt(960 - 190, 540), 255, 255, 0));    // higher order over lower
  EXPECT_TRUE(Is(t.PixelAt(960, 540 + 400), 255, 255, 255));  // UI over the world
  EXPECT_TRUE(Is(t.PixelAt(960, 540 + 340), 255, 0, 255));    // the world below the banner
}

// A mask with no width must clip everything away; treating its empty rectangle as "no clip" would
// let both red children through.
TEST(FrameDrawing, EmptyMaskHidesEveryChild) {
  testing::TestEngine t;
  Scene& s = t.scenes().CreateScene("S");
  testing::UiBuilder ui(s);
  GameObject& canvas = ui.Canvas("Canvas");
  // A plain image outside the mask, to show that the frame was drawn and that the clip applies to
  // the mask's children only.
  ui.ImageAt("Before", canvas, {-600, 0}, {100, 100}).color = {0, 0, 1, 1};
  GameObject& mask = ui.Element("Mask", canvas, {0, 0}, {0, 300});
  mask.Add<RectMask2D>();
  for (float x : {-200.0f, 200.0f})
    ui.ImageAt("Child", mask, {x, 0}, {100, 100}).color = {1, 0, 0, 1};
  ASSERT_TRUE(t.DrawFrame());
  EXPECT_TRUE(Is(t.PixelAt(960 - 600, 540), 0, 0, 255));
  EXPECT_TRUE(Is(t.PixelAt(960 - 200, 540), 0xFF, 0xF6, 0xE5));
  EXPECT_TRUE(Is(t.PixelAt(960 + 200, 540), 0xFF, 0xF6, 0xE5));
}

// The upper bar is sliced and the lower one stretched, with the same sprite and size, so the
// probes differ only through the image type.
TEST(FrameDrawing, SlicedImageKeepsRoundCornersOfItsBorderSizeOnAWideRectangle) {
  testing::TestEngine t;
  Scene& s = t.scenes().CreateScene("S");
  testing::UiBuilder ui(s);
  GameObject& canvas = ui.Canvas("Canvas");
  for (float y : {200.0f, -200.0f}) {
    Image& bar = ui.ImageAt("Bar", canvas, {0, y}, {1200, 200});
    bar.sprite = BuiltinSprite("builtin/rounded");  // corner radius a quarter of its side
    bar.color = {0, 0, 1, 1};
    if (y > 0) {
      bar.type = Image::kSliced;
      bar.cornerSize = 32;  // the sprite's quarter-side corner drawn 32 units big
    }
  }
  ASSERT_TRUE(t.DrawFrame());
  const int left = 960 - 600;
  // The stretched corner is a quarter of each side, 300 wide and 50 high. At 60 px in, its edge
  // lies about 50 * (1 - 0.6) = 20 px below the top, so a probe 3 px down misses the fill. The
  // sliced corner has ended by then.
  const int slicedTop = 540 - 200 - 100, stretchedTop = 540 + 200 - 100;
  // 60 px in along the top edge: past a 32 px corner, still inside a stretched one.
  EXPECT_TRUE(Is(t.PixelAt(left + 60, slicedTop + 3), 0, 0, 255));
  EXPECT_FALSE(Is(t.PixelAt(left + 60, stretchedTop + 3), 0, 0, 255));
  // The corner itself stays round, and the middle is filled.
  EXPECT_FALSE(Is(t.PixelAt(left + 3, slicedTop + 3), 0, 0, 255));
  EXPECT_TRUE(Is(t.PixelAt(960, 540 - 200), 0, 0, 255));
}

TEST(FrameDrawing, RequestedScreenshotIsWrittenByTheNextFrame) {
  testing::TestEngine t;
  ASSERT_TRUE(t.LoadScene("UiFixture"));
  const std::filesystem::path file =
      std::filesystem::path(LUMORA_TEST_SCREENSHOT_DIR) / "Requested.png";
  // A picture left by an earlier run would make the first check pass without anything being
  // written. Removing a file that is not there is no error.
  std::filesystem::remove(file);
  t.backend().RequestScreenshot(file);
  t.Frame();
  EXPECT_TRUE(std::filesystem::exists(file));
  std::filesystem::remove(file);
  t.Frame();  // once only
  EXPECT_FALSE(std::filesystem::exists(file));
}

// Where an element anchored to the right edge lands on screens of other shapes.
TEST(FrameDrawing, ScaledSlicesAndTilesSideBySideMeetWithoutSeams) {
  testing::TestEngine t({1280, 720});  // two thirds of the reference: edges fall between pixels
  Scene& s = t.scenes().CreateScene("S");
  testing::UiBuilder ui(s);
  GameObject& canvas = ui.Canvas("Canvas");
  Image& card = ui.ImageAt("Card", canvas, {-301, 101}, {901, 601});
  card.sprite = BuiltinSprite("builtin/rounded");
  card.type = Image::kSliced;
  card.cornerSize = 47;
  for (int i = 0; i < 4; ++i) {  // a strip of tiles, each 161 units wide, edge to edge
    // At two thirds scale a tile is 107.33 px wide, and the edges fall at 719.67, 827, 934.33 and
    // so on. Rounding position and size separately could leave a column open between neighbours.
    Image& tile = ui.ImageAt("Tile", canvas, {200 + i * 161.0f, -301}, {161, 161});
    tile.sprite = BuiltinSprite("builtin/white");
  }
  ASSERT_TRUE(t.DrawFrame());
  const float k = 2.0f / 3.0f;
  auto screenX = [&](float x) { return static_cast<int>(640 + x * k); };
  // Canvas y points up and screen y down, hence the minus; both helpers drop the fraction.
  auto screenY = [&](float y) { return static_cast<int>(360 - y * k); };
  // Every pixel inside the card, away from its round corners, is the card's.
  for (int y = screenY(101 + 300 - 40); y <= screenY(101 - 300 + 40); ++y) {
    // The inset of 40 units is less than the corner size of 47 but still inside the curve: that
    // point is about 10 units from the corner's centre.
    for (int x = screenX(-301 - 450 + 40); x <= screenX(-301 + 450 - 40); ++x) {
      ASSERT_TRUE(Is(t.PixelAt(x, y), 255, 255, 255)) << x << "," << y;
    }
  }
  // Along the strip, no column of background shows between two tiles.
  for (int x = screenX(200 - 80 + 2); x <= screenX(200 + 3 * 161 + 80 - 2); ++x) {
    // The strip runs from 119.5 to 763.5 units; the scan starts at 122 and ends at 761, clear of
    // the blended outer edges.
    ASSERT_TRUE(Is(t.PixelAt(x, screenY(-301)), 255, 255, 255)) << x;
  }
}

struct ScreenCase {
  int width, height;
  // The smaller of width / 1920 and height / 1080. For 2048 by 1536 that is 1.067, not 1.422, so
  // the reference still fits.
  float scale;
  int rightEdgeX;  // screen x of the element's right edge
};

class CanvasScaling : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CanvasScaling, ReferenceIsScaledToFitAndAnchorsFollowTheEdges) {
  const ScreenCase c = GetParam();
  testing::TestEngine t({c.width, c.height});
  Scene& s = t.scenes().CreateScene("S");
  testing::UiBuilder ui(s);
  GameObject& canvas = ui.Canvas("Canvas");
  GameObject& corner = ui.Element("Corner", canvas, {-50, 0}, {100, 100});
  // Both anchors sit on the middle of the right edge, so with a centre 50 units to the left and a
  // width of 100 the element ends exactly at the screen's edge.
  corner.rectTransform()->anchorMin = corner.rectTransform()->anchorMax = {1, 0.5f};
  EXPECT_FLOAT_EQ(canvas.Get<Canvas>()->scale(), c.scale);
  const Vec2 centre = *t.ScreenPointOf(corner);
  // Half the width, scaled, leads from the centre to the right edge: on the 2048 wide screen
  // 1994.67 + 53.33 = 2048.
  EXPECT_NEAR(centre.x + 50 * c.scale, c.rightEdgeX, 0.01);
  EXPECT_NEAR(centre.y, c.height / 2.0, 0.01);
}

// The reference itself, a smaller screen of the same shape, a wider one where height sets the
// scale, and a taller one where width does.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaling,
                         ::testing::Values(ScreenCase{1920, 1080, 1, 1920},
                                           ScreenCase{1280, 720, 2.0f / 3.0f, 1280},
                                           ScreenCase{2340, 1080, 1, 2340},
                                           ScreenCase{2048, 1536, 2048.0f / 1920.0f, 2048}));

}  // namespace
}  // namespace lumora::engine
