#pragma once

#include <cstdint>
#include <vector>

namespace lumora::engine {

// The pixels of a picture in memory: RGBA, 8 bits a channel, rows from the top, not
// premultiplied. Renderers keep their own device copy and refresh it when the version
// changes (a video frame writes new pixels into the same texture).
class Texture {
 public:
  Texture(int width, int height, std::vector<uint8_t> rgba)
      : width_(width), height_(height), pixels_(std::move(rgba)) {}

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  uint64_t version() const { return version_; }

  // Replaces the pixels (same size); renderers pick the change up on the next draw.
  void Update(const uint8_t* rgba) {
    pixels_.assign(rgba, rgba + pixels_.size());
    ++version_;
  }
  std::vector<uint8_t>& MutablePixels() {
    ++version_;
    return pixels_;
  }

 private:
  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
  uint64_t version_ = 0;
};

}  // namespace lumora::engine
