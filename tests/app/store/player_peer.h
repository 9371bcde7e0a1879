#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/store/player_data.h"

namespace lumora::testing {

// Drives the .NET format peer (tests/peers/player_data_peer.cs under Mono), which writes and
// reads player.prog with the framework's own binary formatter.
class PlayerPeer {
 public:
  // Which build of the peer: the flashcard record as a value type (as the app declares it) or
  // as a reference type.
  enum class Cards { kValue, kClass };

  explicit PlayerPeer(Cards cards = Cards::kValue) : cards_(cards) {}

  // Writes `file` from a description in the peer's exchange format; false when the peer
  // failed. `distinct` makes equal strings separate objects.
  bool Write(const std::string& description, const std::filesystem::path& file,
             bool distinct = false) const;
  // The description of what the peer reads from `file`; "" when it failed.
  std::string Read(const std::filesystem::path& file) const;
  // The peer's error output of its last run.
  const std::string& errors() const { return errors_; }

  // A record in the peer's exchange format: one line per member, in stored order.
  static std::string Describe(const PlayerData& data);
  // The token of a string in that format.
  static std::string Token(const std::string& s);

 private:
  int Run(const std::vector<std::string>& args, std::string& out) const;

  Cards cards_;
  mutable std::string errors_;
};

// The whole content of a file.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file);
// Writes the bytes as the whole content of a file.
void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);
// Success when both hold the same bytes; otherwise says where they first differ.
::testing::AssertionResult SameBytes(const std::vector<std::uint8_t>& a,
                                     const std::vector<std::uint8_t>& b);

}  // namespace lumora::testing
