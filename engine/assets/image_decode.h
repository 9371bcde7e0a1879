#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/texture.h"

namespace lumora::engine {

struct ImageLimits {
  int maxWidth = 4096;
  int maxHeight = 4096;
};

// Decodes PNG or JPEG bytes into an RGBA texture; nullptr (with the reason in error) for
// anything that is not a picture or is larger than the limits.
std::shared_ptr<Texture> DecodeImage(const uint8_t* data, std::size_t size,
                                     const ImageLimits& limits, std::string* error = nullptr);
// How a picture file is checked before it is kept encoded.
enum class ImageCheck {
  kHeader,  // the header names a picture within the limits (fast, for the main thread)
  kDecode,  // it also decodes (a worker thread's load)
};
// Reads a PNG or JPEG file into a texture that keeps the encoded bytes and decodes them on
// first use; nullptr (with the reason in error) when the file fails the check.
std::shared_ptr<Texture> ReadImageFile(const std::filesystem::path& file, const ImageLimits& limits,
                                       ImageCheck check, std::string* error = nullptr);
// Decodes encoded bytes into RGBA rows of exactly width x height; false (with the reason)
// otherwise.
bool DecodePixels(const std::vector<uint8_t>& encoded, int width, int height,
                  std::vector<uint8_t>& rgba, std::string* error = nullptr);

}  // namespace lumora::engine
