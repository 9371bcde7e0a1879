#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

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
std::shared_ptr<Texture> LoadImageFile(const std::filesystem::path& file, const ImageLimits& limits,
                                       std::string* error = nullptr);

}  // namespace lumora::engine
