/*
 * Judges taps on a set of tiles by flags that the scene class owns and this code reaches through
 * pointers. TileOf maps an object name to a tile index, Answer passes the tap to the round and
 * marks the tile when it is right, and WinBegins, asked each frame, turns a full set of flags into
 * one win.
 */
#include "app/activities/choice/find_them_all.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "app/activities/common/parent_set.h"
#include "engine/core/game_object.h"

namespace lumora {

FindThemAll::FindThemAll(ParentSet& scene, ActivityRound& round, std::string prefix, int count,
                         bool* correct, bool* found)
    : scene_(scene),
      round_(round),
      prefix_(std::move(prefix)),
      count_(count),
      correct_(correct),
      found_(found) {}

FindThemAll::FindThemAll(ParentSet& scene, ActivityRound& round, std::vector<std::string> names,
                         bool* correct, bool* found)
    : scene_(scene),
      round_(round),
      names_(std::move(names)),
      count_(static_cast<int>(names_.size())),
      correct_(correct),
      found_(found) {}

int FindThemAll::TileOf(std::string_view name) const {
  if (!names_.empty()) {
    const auto it = std::find(names_.begin(), names_.end(), name);
    return it == names_.end() ? -1 : static_cast<int>(it - names_.begin());
  }
  // With the prefix "Option" and five tiles, "Option3" gives 2, while "Option", "Option03",
  // "Option3x" and "Option6" all give -1. The length check also guarantees that `digits` is not
  // empty when front() is read.
  if (name.size() <= prefix_.size() || name.substr(0, prefix_.size()) != prefix_) return -1;
  const std::string_view digits = name.substr(prefix_.size());
  if (digits.front() == '0') return -1;
  int n = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (ec != std::errc{} || end != digits.data() + digits.size()) return -1;
  return n >= 1 && n <= count_ ? n - 1 : -1;
}

std::string FindThemAll::Action(int k, bool right) const {
  const std::string tile =
      names_.empty() ? prefix_ + std::to_string(k + 1) : names_[static_cast<std::size_t>(k)];
  return tile + (right ? "Correct" : "Wrong");
}

void FindThemAll::Clear() {
  *correct_ = false;
  std::fill(found_, found_ + count_, false);
}

void FindThemAll::Preset(int k) { found_[static_cast<std::size_t>(k)] = true; }

bool FindThemAll::AllFound() const {
  return std::all_of(found_, found_ + count_, [](bool f) { return f; });
}

bool FindThemAll::Answer(ActivityRound::Origin origin, int k, bool right, engine::GameObject* tile,
                         engine::GameObject* background, const engine::SpritePtr& foundPicture) {
  return Answer(origin, k, right, tile, [&] { scene_.SetSprite(background, foundPicture); });
}

bool FindThemAll::Answer(ActivityRound::Origin origin, int k, bool right, engine::GameObject* tile,
                         const std::function<void()>& showFound) {
  // The flag changes only inside the callback given to the round, so an answer whose callback is
  // not run leaves the tiles as they were.
  return round_.Answer(origin, right, tile, Action(k, right), [&] {
    if (right) {
      found_[static_cast<std::size_t>(k)] = true;
      scene_.SetColliderState(tile, false);
      showFound();
    } else {
      scene_.PlayWrongAudio();
      scene_.ShakeThis(tile);
    }
  });
}

bool FindThemAll::WinBegins() {
  // Once set, `*correct_` stays set while BeginWin refuses, so the win is tried again on the next
  // call. Clear then wipes presets too, which is why each display must set them anew.
  if (round_.waiting() && AllFound()) *correct_ = true;
  if (!*correct_ || !round_.BeginWin()) return false;
  Clear();
  return true;
}

}  // namespace lumora
