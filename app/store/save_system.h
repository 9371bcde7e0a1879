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
  // What follows the stored file's name for a copy of an unreadable one, kept beside it.
  static constexpr std::string_view kUnreadableSuffix = ".unreadable";
  // Reads at most this much of a file; the record itself is a few kilobytes.
  static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

  // The stored file's path in a persistent data folder.
  static std::filesystem::path PlayerFile(const std::filesystem::path& dataDir);

  // Writes the whole record to a temporary file beside `path`, flushes it to storage and
  // renames it over `path`, so an interrupted save leaves the previous file whole. False
  // (with an error logged) when it could not, or when the record exceeds what LoadPlayer
  // accepts; the previous file then stays as it was.
  static bool SavePlayer(const std::filesystem::path& path, const PlayerData& playerData);

  // Whether a read met a stored file that is there but could not be read.
  enum class Unreadable {
    kNo,     // read, or no file at all
    kNew,    // not read, and not kept aside as it is by an earlier read
    kKnown,  // not read, and kept aside just as it is by an earlier read
  };

  // The stored record, or none when the file is missing or cannot be read as one. A file that
  // is there but cannot be read, or whose record could not be stored again, is first kept
  // beside it under the name followed by kUnreadableSuffix, so the next save never destroys
  // it; the first such file is kept, never replaced by a later one. `unreadable`, when given,
  // says whether and how the file could not be read.
  static std::optional<PlayerData> LoadPlayer(const std::filesystem::path& path,
                                              Unreadable* unreadable = nullptr);

  // Removes the temporary files that saves interrupted by a kill left in the data folder:
  // only regular files named as SavePlayer names them ("player.prog." and six letters or
  // digits), only in that folder.
  static void RemoveStaleTemporaries(const std::filesystem::path& dataDir);
};

}  // namespace lumora
