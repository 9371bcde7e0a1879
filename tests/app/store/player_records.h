#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/store/player_data.h"

namespace lumora::testing {

// A record with every member set: 2,000 done set IDs, a non-ASCII e-mail address, a stored
// password, flashcards, equal texts in several members and several empty ones.
PlayerData FullPlayerRecord();

// A record with `ids` done set IDs and `cards` flashcards, the rest at its defaults.
PlayerData PlayerRecordWith(int ids, int cards);

// A stored file whose e-mail address is one text of textBytes bytes that every text of
// `cards` flashcards refers to, as the format lets equal texts be stored once: small on disk,
// cards * 3 + 1 copies of the text once every reference is read in full.
std::vector<std::uint8_t> PlayerFileSharingOneText(int cards, std::size_t textBytes);

}  // namespace lumora::testing
