/*
 * Converts between bytes and padded base64 text with libsodium, sizing each buffer for the largest
 * result and then trimming it.
 */
#include "engine/net/base64.h"

#include <sodium.h>

namespace lumora::engine {

std::string Base64Encode(const uint8_t* data, std::size_t size) {
  constexpr int kVariant = sodium_base64_VARIANT_ORIGINAL;
  // The length includes a terminating NUL: 3 bytes need 5 characters here, and 4 remain after the
  // resize.
  std::string out(sodium_base64_encoded_len(size, kVariant), '\0');
  sodium_bin2base64(out.data(), out.size(), data, size, kVariant);
  out.resize(out.size() - 1);  // the encoder's terminating NUL
  return out;
}

std::string Base64Encode(std::string_view bytes) {
  return Base64Encode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
  std::vector<uint8_t> out(text.size() / 4 * 3 + 3);
  std::size_t size = 0;
  const char* end = nullptr;
  // Given an end pointer, libsodium does not fail on trailing characters but reports where it
  // stopped, hence the comparison.
  if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &size, &end,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size()) {
    return std::nullopt;
  }
  out.resize(size);
  return out;
}

}  // namespace lumora::engine
