#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace lumora::engine {

// The pixels of a picture in memory: RGBA, 8 bits a channel, rows from the top, not
// premultiplied. Renderers keep their own device copy and refresh it when the version
// changes (a video frame writes new pixels into the same texture).
//
// A picture read from a file can be kept in its encoded form (PNG or JPEG bytes): it is then
// decoded on the first call of pixels(), and a renderer that holds its own copy may drop the
// decoded pixels again (ReleasePixels), so that a picture lies in memory once, not twice, and
// one that is never shown is never decoded.
class Texture {
 public:
  Texture(int width, int height, std::vector<uint8_t> rgba)
      : width_(width), height_(height), pixels_(std::move(rgba)) {}
  // A picture of the given size kept encoded; decoded on first use.
  Texture(int width, int height, std::shared_ptr<const std::vector<uint8_t>> encoded)
      : width_(width), height_(height), encoded_(std::move(encoded)) {}

  int width() const { return width_; }
  int height() const { return height_; }
  // The pixels, decoded first when the picture is kept encoded; empty (logged once) when the
  // encoded bytes do not decode to a picture of this size.
  const std::vector<uint8_t>& pixels() const;
  uint64_t version() const { return version_; }

  // The picture is kept encoded, so its pixels can be dropped and decoded again.
  bool encoded() const { return encoded_ != nullptr; }
  // The pixels are in memory now.
  bool decoded() const { return !pixels_.empty(); }
  // Drops the decoded pixels of an encoded picture (pixels() decodes it again); the pixels of
  // a picture with no encoded form stay.
  void ReleasePixels();
  // Bytes of the decoded picture, whether or not it is decoded now.
  std::size_t decodedBytes() const {
    return width_ > 0 && height_ > 0 ? static_cast<std::size_t>(width_) * height_ * 4 : 0;
  }

  // Replaces the pixels (same size); renderers pick the change up on the next draw. The
  // encoded form, if any, is dropped: it no longer is this picture.
  void Update(const uint8_t* rgba);
  std::vector<uint8_t>& MutablePixels();

 private:
  int width_;
  int height_;
  mutable std::vector<uint8_t> pixels_;
  std::shared_ptr<const std::vector<uint8_t>> encoded_;
  mutable bool undecodable_ = false;
  uint64_t version_ = 0;
};

}  // namespace lumora::engine
