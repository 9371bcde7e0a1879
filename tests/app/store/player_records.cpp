/*
 * Builds the records and the one hand-patched file that the store tests share. Both record
 * builders start from PlayerData's defaults, and the full record puts its other members on top of
 * 2,000 IDs from PlayerRecordWith. The file builder runs the real writer and then edits its bytes,
 * so it depends on how that writer stores a string: a length prefix, then the text.
 */
#include "tests/app/store/player_records.h"

#include <algorithm>
#include <string>

#include "app/store/my_flashcards_options.h"
#include "app/store/player_file_writer.h"

namespace lumora::testing {

PlayerData FullPlayerRecord() {
  PlayerData p = PlayerRecordWith(2000, 0);
  p.isLoggedIn = true;
  p.email = "zo\u00eb.\u0142ukasz+\u65e5\u672c@ex\u00e4mple.org";
  p.password = "lp1:q83vEjRWeJq8AQIDBAUGBwgJCgsMDQ4PEBESExQVFhcYGRob";
  p.parentAssignedSetIds = {1201, 1202, 305, 2701, 907};
  p.assignedCategoryIndex = 3;
  p.assignedLevelsIndices = {0, 2, 5};
  p.assignedTimeIndex = 2;
  p.dailyActivitiesDoneDate = "2026-12-26";
  p.dailyActivitiesDoneIndex = 4;
  p.assignedLessonsCategoryIndex = 1;
  p.assignedLessonsLevelIndex = 2;
  p.parentAssignedLessonLevel = "gmhlevel2";
  p.dailyLessonsDoneDate = "";
  p.myFlashcardsSelected = {
      {"Apple", "fc_apple", "fc_apple_audio"},      {"Ball", "fc_ball", ""},
      {"\u00dcmit \U0001f989", "fc_owl", "fc_owl"}, {"", "", ""},
      {"Apple", "fc_apple", "fc_apple_audio"},      {"2026-12-26", "gmhlevel2", "Ball"},
  };
  return p;
}

// 7919 and 3014 share no factor, so up to 3014 IDs stay distinct and lie in 1 to 3014: i = 0, 1, 2
// give 1, 1892, 769. A larger `ids` repeats them.
PlayerData PlayerRecordWith(int ids, int cards) {
  PlayerData p;
  // Distinct set IDs in a scattered order, as a child completes them.
  for (int i = 0; i < ids; ++i) p.doneSetIds.push_back(1 + (i * 7919) % 3014);
  for (int i = 0; i < cards; ++i) {
    const std::string n = std::to_string(i);
    p.myFlashcardsSelected.push_back({"card " + n, "fc_pic" + n, "fc_clip" + n});
  }
  return p;
}

std::vector<std::uint8_t> PlayerFileSharingOneText(int cards, std::size_t textBytes) {
  // Written with a short marker text; its only stored copy then becomes the long text.
  const std::string marker = "@shared@";
  PlayerData p;
  p.email = marker;
  for (int i = 0; i < cards; ++i) p.myFlashcardsSelected.push_back({marker, marker, marker});
  std::vector<std::uint8_t> bytes = PlayerFileWriter::Write(p);
  std::vector<std::uint8_t> from{static_cast<std::uint8_t>(marker.size())};
  from.insert(from.end(), marker.begin(), marker.end());
  std::vector<std::uint8_t> to;
  // Low group first, with the high bit set while more follow: 60000 becomes E0 D4 03, and 0 still
  // gives one byte.
  for (std::size_t n = textBytes;; n >>= 7) {  // the length in 7-bit groups
    to.push_back(static_cast<std::uint8_t>((n & 0x7F) | (n >= 0x80 ? 0x80 : 0)));
    if (n < 0x80) break;
  }
  to.insert(to.end(), textBytes, 'a');
  const auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
  if (at == bytes.end()) return {};
  // Kept as an offset because the erase invalidates `at`.
  const auto offset = at - bytes.begin();
  bytes.erase(at, at + static_cast<std::ptrdiff_t>(from.size()));
  bytes.insert(bytes.begin() + offset, to.begin(), to.end());
  return bytes;
}

}  // namespace lumora::testing
