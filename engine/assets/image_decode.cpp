/*
 * Turns PNG and JPEG bytes into RGBA pixels, checking the size in the header before a decoder
 * runs. DecodeImage does both at once and gives a texture of raw pixels. ReadImageFile gives a
 * texture that holds the encoded bytes, after the header check alone or a trial decode as well.
 * Texture::pixels later hands those bytes to DecodePixels, which insists on the size the header
 * promised.
 */
#include "engine/assets/image_decode.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <vector>

#include "engine/core/file_bytes.h"
#include "engine/core/file_memo.h"

namespace lumora::engine {

namespace {
void SetError(std::string* error, std::string what) {
  if (error) *error = std::move(what);
}

// Reads the width and height from a PNG or JPEG header without decoding, so an oversized
// picture is refused before any large allocation.
bool PeekSize(const uint8_t* d, std::size_t n, int& w, int& h) {
  static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  // A PNG has its width at bytes 16 to 19 and its height at 20 to 23, high byte first: 00 00 02 80
  // gives 640. A set top bit turns the value negative, which CheckHeader refuses.
  if (n >= 24 && std::memcmp(d, kPng, 8) == 0) {
    w = static_cast<int>((d[16] << 24) | (d[17] << 16) | (d[18] << 8) | d[19]);
    h = static_cast<int>((d[20] << 24) | (d[21] << 16) | (d[22] << 8) | d[23]);
    return true;
  }
  if (n >= 4 && d[0] == 0xFF && d[1] == 0xD8) {
    std::size_t i = 2;
    // Walks the JPEG segments from just after the two-byte start marker. The bound keeps the
    // furthest read, d[i + 8], inside the data.
    while (i + 9 < n) {
      if (d[i] != 0xFF) return false;
      const uint8_t marker = d[i + 1];
      const std::size_t len = static_cast<std::size_t>((d[i + 2] << 8) | d[i + 3]);
      // C0 to CF are the frame headers that carry the size, except C4, C8 and CC, which mark other
      // segments. Height comes before width.
      if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
        h = (d[i + 5] << 8) | d[i + 6];
        w = (d[i + 7] << 8) | d[i + 8];
        return true;
      }
      // The length counts its own two bytes but not the marker's: from i = 2 a length of 16 leads
      // to i = 20.
      i += 2 + len;
    }
  }
  return false;
}
// Checks the header: a PNG or JPEG within the limits, its size in w and h.
bool CheckHeader(const uint8_t* data, std::size_t size, const ImageLimits& limits, int& w, int& h,
                 std::string* error) {
  if (!data || size == 0) {
    SetError(error, "no picture data");
    return false;
  }
  if (!PeekSize(data, size, w, h)) {
    SetError(error, "not a PNG or JPEG picture");
    return false;
  }
  if (w <= 0 || h <= 0 || w > limits.maxWidth || h > limits.maxHeight) {
    SetError(error, "picture of " + std::to_string(w) + "x" + std::to_string(h) + " is too large");
    return false;
  }
  return true;
}

// Decodes into RGBA rows; the picture's size in w and h.
bool Decode(const uint8_t* data, std::size_t size, int& w, int& h, std::vector<uint8_t>& pixels,
            std::string* error) {
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  // The 1 makes IMG_Load_RW close rw, also when loading fails.
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!loaded) {
    SetError(error, std::string("picture not decoded: ") + IMG_GetError());
    return false;
  }
  // On a little-endian machine this format lies in memory as R, G, B, A.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    SetError(error, std::string("picture not converted: ") + SDL_GetError());
    return false;
  }
  w = rgba->w;
  h = rgba->h;
  pixels.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  // Rows are copied one by one because the surface's pitch may be larger than width * 4.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(
        pixels.data() + static_cast<std::size_t>(y) * rgba->w * 4,
        static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
        static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  return true;
}

bool ReadBytes(const std::filesystem::path& file, std::vector<uint8_t>& bytes, std::string* error) {
  if (ReadFileBytes(file, bytes)) return true;
  SetError(error, "cannot read " + file.string());
  return false;
}
}  // namespace

std::shared_ptr<Texture> DecodeImage(const uint8_t* data, std::size_t size,
                                     const ImageLimits& limits, std::string* error) {
  int w = 0, h = 0;
  std::vector<uint8_t> pixels;
  if (!CheckHeader(data, size, limits, w, h, error) || !Decode(data, size, w, h, pixels, error)) {
    return nullptr;
  }
  return std::make_shared<Texture>(w, h, std::move(pixels));
}

std::shared_ptr<Texture> ReadImageFile(const std::filesystem::path& file, const ImageLimits& limits,
                                       ImageCheck check, std::string* error) {
  auto bytes = std::make_shared<std::vector<uint8_t>>();
  int w = 0, h = 0;
  if (!ReadBytes(file, *bytes, error) ||
      !CheckHeader(bytes->data(), bytes->size(), limits, w, h, error)) {
    return nullptr;
  }
  if (check == ImageCheck::kDecode) {
    // The trial decode's pixels are dropped; only the verdict goes through the memo, with a null
    // pointer standing for failure.
    const auto decodes = FileMemo::Get<bool>("picture decodes", file, [&] {
      std::vector<uint8_t> pixels;
      int dw = 0, dh = 0;
      if (!Decode(bytes->data(), bytes->size(), dw, dh, pixels, error)) {
        return std::shared_ptr<const bool>();
      }
      if (dw != w || dh != h) {
        SetError(error, "picture header and data disagree on its size");
        return std::shared_ptr<const bool>();
      }
      return std::make_shared<const bool>(true);
    });
    if (!decodes) return nullptr;
  }
  bytes->shrink_to_fit();
  return std::make_shared<Texture>(w, h, std::shared_ptr<const std::vector<uint8_t>>(bytes));
}

bool DecodePixels(const std::vector<uint8_t>& encoded, int width, int height,
                  std::vector<uint8_t>& rgba, std::string* error) {
  int w = 0, h = 0;
  if (!Decode(encoded.data(), encoded.size(), w, h, rgba, error)) return false;
  if (w != width || h != height) {
    SetError(error, "picture of " + std::to_string(w) + "x" + std::to_string(h) + ", not " +
                        std::to_string(width) + "x" + std::to_string(height));
    // Texture::pixels takes an empty buffer as not decoded, so no pixels of a wrong size may stay.
    rgba.clear();
    return false;
  }
  return true;
}

}  // namespace lumora::engine
