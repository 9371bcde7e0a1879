#pragma once

#include "app/store/player_data.h"

namespace lumora::testing {

// A record with every member set: 2,000 done set IDs, a non-ASCII e-mail address, a stored
// password, flashcards, equal texts in several members and several empty ones.
PlayerData FullPlayerRecord();

// A record with `ids` done set IDs and `cards` flashcards, the rest at its defaults.
PlayerData PlayerRecordWith(int ids, int cards);

}  // namespace lumora::testing
