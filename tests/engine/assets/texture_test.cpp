// Pictures kept encoded: decoded when first drawn, once, and let go again once on the device.
#include "engine/assets/texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/assets/image_decode.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace lumora::engine {
namespace {

constexpr ImageLimits kLimits{.maxWidth = 64, .maxHeight = 64};

// A PNG of w x h, its top-left pixel (r, g, b) and the rest black.
std::filesystem::path WritePng(const std::filesystem::path& file, int w, int h, uint8_t r,
                               uint8_t g, uint8_t b) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 255));
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_FillRect(s, &corner, SDL_MapRGBA(s->format, r, g, b, 255));
  EXPECT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
  return file;
}

TEST(EncodedTexture, DecodesOnFirstUseAndAgainAfterItsPixelsAreLetGo) {
  testing::TempDir dir;
  const auto file = WritePng(dir / "a.png", 5, 3, 10, 200, 30);
  std::string error;
  const auto t = ReadImageFile(file, kLimits, ImageCheck::kHeader, &error);
  ASSERT_TRUE(t) << error;
  EXPECT_EQ(t->width(), 5);
  EXPECT_EQ(t->height(), 3);
  EXPECT_TRUE(t->encoded());
  EXPECT_FALSE(t->decoded());
  EXPECT_EQ(t->decodedBytes(), 5u * 3 * 4);
  ASSERT_EQ(t->pixels().size(), 5u * 3 * 4);
  EXPECT_EQ(t->pixels()[1], 200);
  t->ReleasePixels();
  EXPECT_FALSE(t->decoded());
  EXPECT_EQ(t->pixels()[2], 30);

  // New pixels replace the encoded form for good.
  std::vector<uint8_t> white(5 * 3 * 4, 255);
  t->Update(white.data());
  t->ReleasePixels();
  EXPECT_FALSE(t->encoded());
  EXPECT_EQ(t->pixels()[1], 255);
}

TEST(EncodedTexture, AFileThatFailsItsCheckGivesNoTexture) {
  testing::TempDir dir;
  WritePng(dir / "big.png", 65, 2, 1, 2, 3);
  std::ofstream(dir / "text.png") << "not a picture";
  // A good header over damaged data: the header check lets it by, a decode does not.
  WritePng(dir / "whole.png", 8, 8, 1, 2, 3);
  std::ifstream in(dir / "whole.png", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::ofstream(dir / "cut.png", std::ios::binary) << bytes.substr(0, 40);

  const struct {
    const char* file;
    ImageCheck check;
    const char* reason;
  } cases[] = {
      {"missing.png", ImageCheck::kHeader, "cannot read"},
      {"big.png", ImageCheck::kHeader, "too large"},
      {"text.png", ImageCheck::kHeader, "not a PNG or JPEG"},
      {"cut.png", ImageCheck::kDecode, "not decoded"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::string error;
    EXPECT_FALSE(ReadImageFile(dir / c.file, kLimits, c.check, &error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }

  testing::LogCapture logs;
  const auto cut = ReadImageFile(dir / "cut.png", kLimits, ImageCheck::kHeader);
  ASSERT_TRUE(cut);
  EXPECT_TRUE(cut->pixels().empty());
  EXPECT_TRUE(cut->pixels().empty());
  EXPECT_EQ(logs.lines().size(), 1u) << "a picture that does not decode is logged once";
}

// Once a picture kept encoded is on the device, its decoded pixels are not kept beside it,
// and a later change of look decodes it again.
TEST(EncodedTexture, ARendererKeepsOnlyItsDeviceCopy) {
  testing::TempDir dir;
  const auto t =
      ReadImageFile(WritePng(dir / "a.png", 8, 8, 10, 200, 30), kLimits, ImageCheck::kHeader);
  ASSERT_TRUE(t);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    Renderer renderer(sdl);
    DrawList list;
    DrawItem item;
    item.texture = t;
    item.quad.center = {8, 8};
    item.quad.size = {16, 16};
    list.items.push_back(item);
    renderer.Draw(list);
    EXPECT_FALSE(t->decoded());
    list.items[0].color = Color(1, 1, 1, 0.5f);
    renderer.Draw(list);  // a new look is baked from the pixels, decoded again
    SDL_RenderFlush(sdl);
    const auto* px = static_cast<const uint8_t*>(surface->pixels);
    // The top-left pixel, red 10 at half alpha over the cream ground (red 255).
    EXPECT_NEAR(px[0], (10 + 255) / 2, 4);
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace lumora::engine
