#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "app/store/player_data.h"

namespace lumora {

// Writes and reads the stored file player.prog. No state of its own.
class SaveSystem {
 public:
  // The stored file's name in the persistent data folder.
  static constexpr std::string_view kFileName = "player.prog";
  // Reads at most this much of a file; the record itself is a few kilobytes.
  static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

  // The stored file's path in a persistent data folder.
  static std::filesystem::path PlayerFile(const std::filesystem::path& dataDir);

  // Writes the whole record to a temporary file beside `path`, flushes it to storage and
  // renames it over `path`, so an interrupted save leaves the previous file whole. False
  // (with an error logged) when it could not, or when the record exceeds what LoadPlayer
  // accepts; the previous file then stays as it was.
  static bool SavePlayer(const std::filesystem::path& path, const PlayerData& playerData);

  // The stored record, or none when the file is missing or cannot be read as one.
  static std::optional<PlayerData> LoadPlayer(const std::filesystem::path& path);
};

}  // namespace lumora
