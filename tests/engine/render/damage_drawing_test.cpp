// Frames drawn only where they changed: the damaged part of the screen, and the pixels of a
// frame redrawn in that part against the same frame drawn whole.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/render/draw_list.h"
#include "engine/render/last_frame.h"
#include "engine/render/renderer.h"

namespace lumora::engine {
namespace {

constexpr Vec2 kScreen{320, 180};

std::shared_ptr<Texture> Gradient(int w, int h, uint8_t alpha) {
  std::vector<uint8_t> px(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
      p[0] = static_cast<uint8_t>(x * 255 / w);
      p[1] = static_cast<uint8_t>(y * 255 / h);
      p[2] = 90;
      p[3] = alpha;
    }
  }
  return std::make_shared<Texture>(w, h, std::move(px));
}

DrawItem Quad(std::shared_ptr<Texture> t, Vec2 center, Vec2 size, Color c = {}) {
  DrawItem item;
  item.texture = std::move(t);
  item.quad.center = center;
  item.quad.size = size;
  item.color = c;
  return item;
}

// A small scene: a backdrop, an opaque picture, a see-through one and a plain panel.
struct Scene {
  std::shared_ptr<Texture> photo = Gradient(40, 30, 255);
  std::shared_ptr<Texture> glass = Gradient(16, 16, 128);
  DrawList list;
  Scene() {
    list.items.push_back(Quad(nullptr, {160, 90}, {300, 160}, Color::Rgb255(200, 220, 240)));
    list.items.push_back(Quad(photo, {80, 60}, {57, 43}));
    list.items.push_back(Quad(glass, {200, 100}, {30, 30}, Color(1, 0.8f, 0.8f, 0.9f)));
    list.items.push_back(Quad(nullptr, {250, 150}, {40, 20}, Color::Rgb255(30, 60, 90, 200)));
  }
};

bool Covers(const Rect& outer, const Rect& inner) {
  return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
         outer.max.y >= inner.max.y;
}

TEST(LastFrame, TheDamageIsWhereTheFramesDiffer) {
  Scene s;
  LastFrame shown;
  ASSERT_TRUE(shown.Damage(s.list, kScreen));  // nothing shown yet: all of it
  EXPECT_EQ(shown.Damage(s.list, kScreen)->max.x, kScreen.x);
  shown.Remember(s.list);
  EXPECT_FALSE(shown.Damage(s.list, kScreen)) << "an unchanged frame draws nothing";

  const Rect photo = s.list.Bounds(s.list.items[1]);
  {  // moved: where it was and where it is
    DrawList moved = s.list;
    moved.items[1].quad.center.x += 100;
    const auto d = shown.Damage(moved, kScreen);
    ASSERT_TRUE(d);
    EXPECT_TRUE(Covers(*d, photo));
    EXPECT_TRUE(Covers(*d, moved.Bounds(moved.items[1])));
  }
  {  // a new tint, only where the item lies
    DrawList tinted = s.list;
    tinted.items[2].color.a = 0.5f;
    const auto d = shown.Damage(tinted, kScreen);
    ASSERT_TRUE(d);
    EXPECT_TRUE(Covers(*d, s.list.Bounds(s.list.items[2])));
    EXPECT_FALSE(d->Contains(photo.center()));
  }
  {  // an item gone from the end
    DrawList shorter = s.list;
    shorter.items.pop_back();
    const auto d = shown.Damage(shorter, kScreen);
    ASSERT_TRUE(d);
    EXPECT_TRUE(Covers(*d, s.list.Bounds(s.list.items[3])));
  }
  {  // new clear colour: all of it
    DrawList cleared = s.list;
    cleared.clearColor = Color(0, 0, 0);
    const auto d = shown.Damage(cleared, kScreen);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->min.x, 0);
    EXPECT_EQ(d->max.y, kScreen.y);
  }
  // New pixels in the same texture (a video frame) are a change too.
  std::vector<uint8_t> black(40 * 30 * 4, 0);
  s.photo->Update(black.data());
  const auto d = shown.Damage(s.list, kScreen);
  ASSERT_TRUE(d);
  EXPECT_TRUE(Covers(*d, Rect{{std::floor(photo.min.x), std::floor(photo.min.y)},
                              {std::ceil(photo.max.x), std::ceil(photo.max.y)}}));
}

// A software target as the window has it, read back as RGBA.
class Target {
 public:
  Target() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(kScreen.x), static_cast<int>(kScreen.y), 32, SDL_PIXELFORMAT_ARGB8888);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    renderer_ = std::make_unique<Renderer>(sdl_, SDL_PIXELFORMAT_ARGB8888);
    renderer_->BakeSteadyLooks();
  }
  ~Target() {
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }
  void Draw(const DrawList& list, const std::optional<Rect>& area = std::nullopt) {
    renderer_->Draw(list, area ? &*area : nullptr);
    SDL_RenderFlush(sdl_);
  }
  std::vector<uint8_t> Pixels() const {
    std::vector<uint8_t> px(static_cast<std::size_t>(surface_->w) * surface_->h * 4);
    SDL_ConvertPixels(surface_->w, surface_->h, surface_->format->format, surface_->pixels,
                      surface_->pitch, SDL_PIXELFORMAT_RGBA32, px.data(), surface_->w * 4);
    return px;
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

// Channels that differ by more than a rounding step.
int Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += std::abs(int(a[i]) - int(b[i])) > 2 ? 1 : 0;
  return n;
}

// Frames of a short animation drawn as the window draws them (only the damaged part, onto what
// the last frame left) show the same pixels as each frame drawn whole on a fresh target.
TEST(DamageDrawing, AFrameDrawnWhereItChangedMatchesItDrawnWhole) {
  Scene s;
  Target window;
  LastFrame shown;
  for (int frame = 0; frame < 8; ++frame) {
    DrawList list = s.list;
    list.items[1].quad.center.x += 7.5f * frame;               // slides
    list.items[2].color.a = 0.9f - 0.1f * frame;               // fades
    if (frame >= 4) list.items[3].quad.size = {60.3f, 24.7f};  // grows, off whole pixels
    if (frame == 6) list.items.pop_back();
    const auto damage = shown.Damage(list, kScreen);
    if (damage) window.Draw(list, damage);
    shown.Remember(list);

    Target whole;
    whole.Draw(list);
    SCOPED_TRACE(frame);
    EXPECT_EQ(Differing(window.Pixels(), whole.Pixels()), 0);
  }
}

// Quads that reach past the range of int (a peer's line end may lie 1e20 pixels off) are drawn
// without a conversion that overflows, in each way the renderer draws: plain and textured,
// upright and turned, under a clip, whole and in a damaged part. Those that lie off the screen
// change no pixel, and what comes after them is still drawn.
TEST(FarQuads, AreDrawnWithoutFaultAndThoseOffTheScreenChangeNothing) {
  Scene s;
  DrawList off = s.list, across = s.list;
  across.clips.push_back({{-1e20f, -1e20f}, {1e20f, 1e20f}});
  for (float far : {1e20f, -1e20f, 3e38f}) {
    for (const std::shared_ptr<Texture>& texture : {std::shared_ptr<Texture>(), s.photo}) {
      for (float angle : {0.0f, 30.0f}) {
        DrawItem away = Quad(texture, {far, far}, {40, 20});
        DrawItem line = Quad(texture, {far * 0.5f, 90}, {std::abs(far), 6});  // on screen to far
        DrawItem wide = Quad(texture, {160, 90}, {far, far});
        wide.clip = 0;
        for (DrawItem* item : {&away, &line, &wide}) item->quad.angle = angle;
        off.items.push_back(away);
        across.items.push_back(line);
        across.items.push_back(wide);
      }
    }
  }
  const DrawItem marker = Quad(nullptr, {20, 20}, {10, 10}, Color::Rgb255(255, 0, 0));
  off.items.push_back(marker);
  across.items.push_back(marker);
  DrawList near = s.list;
  near.items.push_back(marker);
  Target expected;
  expected.Draw(near);

  const auto markerShown = [](const std::vector<uint8_t>& px) {
    const std::size_t at = (20 * static_cast<std::size_t>(kScreen.x) + 20) * 4;
    return px[at] == 255 && px[at + 1] == 0 && px[at + 2] == 0;
  };
  for (const std::optional<Rect>& area :
       {std::optional<Rect>(), std::optional<Rect>(Rect{{0, 0}, {160, 90}})}) {
    SCOPED_TRACE(area ? "a damaged part" : "whole");
    Target window;
    window.Draw(near);  // what the screen showed before
    window.Draw(off, area);
    EXPECT_EQ(Differing(window.Pixels(), expected.Pixels()), 0);
    window.Draw(across, area);
    EXPECT_TRUE(markerShown(window.Pixels()));
  }
}

// A line that runs from the screen far past its edge is drawn cut to the screen: its part on
// the screen shows where that of a line that just passes the edge does, within a pixel, and
// the same in every frame, whether drawn whole or in a part.
TEST(FarQuads, ALineRunningFarOffShowsItsPartOnTheScreen) {
  const Vec2 start{40, 60};
  const float angle = 12;
  const Vec2 along{std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)};
  // The frame of a line, drawn whole, then again in a part when asked.
  const auto line = [&](float length, std::optional<Rect> part = std::nullopt) {
    DrawList list;
    DrawItem item =
        Quad(nullptr, start + along * (length * 0.5f), {length, 6}, Color::Rgb255(0, 160, 0));
    item.quad.angle = angle;
    list.items.push_back(item);
    Target target;
    target.Draw(list);
    if (part) target.Draw(list, part);
    return target.Pixels();
  };
  const std::vector<uint8_t> passing = line(400), farOff = line(1e6f);
  EXPECT_EQ(Differing(line(1e6f, Rect{{100, 60}, {200, 120}}), farOff), 0)
      << "drawn again in a part of the screen, it is cut as when drawn whole";
  const int w = static_cast<int>(kScreen.x), h = static_cast<int>(kScreen.y);
  const auto green = [&](const std::vector<uint8_t>& px, int x, int y) {
    return x >= 0 && y >= 0 && x < w && y < h &&
           px[(static_cast<std::size_t>(y) * w + x) * 4] < 100;
  };
  // Each line pixel of one has a line pixel of the other next to it.
  const auto near = [&](const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int lone = 0, shown = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (!green(a, x, y)) continue;
        ++shown;
        bool close = false;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) close = close || green(b, x + dx, y + dy);
        }
        lone += close ? 0 : 1;
      }
    }
    EXPECT_GT(shown, 5 * 280);  // across the screen, some six pixels thick
    return lone;
  };
  EXPECT_EQ(near(farOff, passing), 0);
  EXPECT_EQ(near(passing, farOff), 0);
}

}  // namespace
}  // namespace lumora::engine
