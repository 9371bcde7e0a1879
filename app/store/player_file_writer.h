#pragma once

#include <cstdint>
#include <vector>

#include "app/store/player_data.h"

namespace lumora {

// Writes a PlayerData as the .NET binary formatter writes the app's stored record: the same
// records in the same order, with the same object ids, so that a file the formatter wrote
// for the same values is reproduced byte for byte. Lists are written as the framework's
// List<T> grown by Add (capacity 0, then 4, doubling; change count = count), equal strings
// as one string object, and the flashcards as value records in place.
class PlayerFileWriter {
 public:
  // The whole stream, from the header to the message-end record.
  static std::vector<std::uint8_t> Write(const PlayerData& data);
};

}  // namespace lumora
