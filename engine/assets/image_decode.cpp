#include "engine/assets/image_decode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace lumora::engine {

namespace {
void SetError(std::string* error, std::string what) {
  if (error) *error = std::move(what);
}

// Reads the width and height from a PNG or JPEG header without decoding, so an oversized
// picture is refused before any large allocation.
bool PeekSize(const uint8_t* d, std::size_t n, int& w, int& h) {
  static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (n >= 24 && std::memcmp(d, kPng, 8) == 0) {
    w = static_cast<int>((d[16] << 24) | (d[17] << 16) | (d[18] << 8) | d[19]);
    h = static_cast<int>((d[20] << 24) | (d[21] << 16) | (d[22] << 8) | d[23]);
    return true;
  }
  if (n >= 4 && d[0] == 0xFF && d[1] == 0xD8) {
    std::size_t i = 2;
    while (i + 9 < n) {
      if (d[i] != 0xFF) return false;
      const uint8_t marker = d[i + 1];
      const std::size_t len = static_cast<std::size_t>((d[i + 2] << 8) | d[i + 3]);
      if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
        h = (d[i + 5] << 8) | d[i + 6];
        w = (d[i + 7] << 8) | d[i + 8];
        return true;
      }
      i += 2 + len;
    }
  }
  return false;
}
}  // namespace

std::shared_ptr<Texture> DecodeImage(const uint8_t* data, std::size_t size,
                                     const ImageLimits& limits, std::string* error) {
  if (!data || size == 0) {
    SetError(error, "no picture data");
    return nullptr;
  }
  int w = 0, h = 0;
  if (!PeekSize(data, size, w, h)) {
    SetError(error, "not a PNG or JPEG picture");
    return nullptr;
  }
  if (w <= 0 || h <= 0 || w > limits.maxWidth || h > limits.maxHeight) {
    SetError(error, "picture of " + std::to_string(w) + "x" + std::to_string(h) + " is too large");
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!loaded) {
    SetError(error, std::string("picture not decoded: ") + IMG_GetError());
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    SetError(error, std::string("picture not converted: ") + SDL_GetError());
    return nullptr;
  }
  std::vector<uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(
        pixels.data() + static_cast<std::size_t>(y) * rgba->w * 4,
        static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
        static_cast<std::size_t>(rgba->w) * 4);
  }
  auto tex = std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels));
  SDL_FreeSurface(rgba);
  return tex;
}

std::shared_ptr<Texture> LoadImageFile(const std::filesystem::path& file, const ImageLimits& limits,
                                       std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    SetError(error, "cannot read " + file.string());
    return nullptr;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  return DecodeImage(bytes.data(), bytes.size(), limits, error);
}

}  // namespace lumora::engine
