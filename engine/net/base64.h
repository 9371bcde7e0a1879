#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::engine {

// Standard base64 (RFC 4648, with padding), as the speech services and the key store use.
std::string Base64Encode(const uint8_t* data, std::size_t size);
std::string Base64Encode(std::string_view bytes);
// The bytes, or nullopt for text that is not whole, padded base64.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace lumora::engine
