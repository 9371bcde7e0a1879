/*
 * Moves a picture between its encoded and decoded forms: reading decodes on demand, and writing
 * drops the encoded bytes so that ReleasePixels cannot discard the change.
 */
#include "engine/assets/texture.h"

#include <string>

#include "engine/assets/image_decode.h"
#include "engine/core/log.h"

namespace lumora::engine {

const std::vector<uint8_t>& Texture::pixels() const {
  if (pixels_.empty() && encoded_ && !undecodable_) {
    std::string error;
    if (!DecodePixels(*encoded_, width_, height_, pixels_, &error)) {
      // Keeps later calls from decoding and logging again.
      undecodable_ = true;
      pixels_.clear();
      Log::Error("a picture could not be decoded: " + error);
    }
  }
  return pixels_;
}

void Texture::ReleasePixels() {
  if (!encoded_) return;
  pixels_.clear();
  pixels_.shrink_to_fit();
}

void Texture::Update(const uint8_t* rgba) {
  // An encoded picture may have no pixels yet, so its size comes from width and height.
  pixels_.assign(rgba, rgba + (encoded_ ? decodedBytes() : pixels_.size()));
  encoded_.reset();
  ++version_;
}

std::vector<uint8_t>& Texture::MutablePixels() {
  if (encoded_) {
    pixels();
    // Bytes that do not decode give the caller a zeroed, fully transparent buffer.
    if (pixels_.size() != decodedBytes()) pixels_.assign(decodedBytes(), 0);
    encoded_.reset();
  }
  ++version_;
  return pixels_;
}

}  // namespace lumora::engine
