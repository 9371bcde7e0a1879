#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "app/store/player_data.h"

namespace lumora {

// Reads the app's stored record from a .NET binary-formatter stream against a fixed schema:
// only the records, classes, members and names the stored record uses are accepted, every
// length and count is bounded, and every object reference must name an object of the kind
// its member holds. Anything else gives none. Reading stops at the message-end record; bytes
// after it are ignored. Null texts and lists read as "" and as empty lists.
class PlayerFileReader {
 public:
  // Longest string value, in bytes, as stored and as read: a text that the replacement of
  // ill-formed UTF-8 makes longer is cut at the last whole character within it.
  static constexpr std::size_t kMaxStringBytes = 64 * 1024;
  // Most bytes the record's texts hold together once every reference to a shared text is
  // counted in full; a real record holds a few kilobytes.
  static constexpr std::size_t kMaxTotalTextBytes = 4 * 1024 * 1024;
  // Most elements in one array, and in all arrays together.
  static constexpr int32_t kMaxArrayLength = 64 * 1024;
  static constexpr int64_t kMaxTotalElements = 256 * 1024;
  // Most objects in one stream.
  static constexpr std::size_t kMaxObjects = 64 * 1024;

  // The record, or none; on none, *error (when given) says why, without any stored value.
  static std::optional<PlayerData> Read(std::span<const std::uint8_t> bytes,
                                        std::string* error = nullptr);
};

}  // namespace lumora
