#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/activities/common/activity_round.h"
#include "engine/assets/sprite.h"

namespace lumora::engine {
class GameObject;
}

namespace lumora {

class ParentSet;

// The judging of a find-them-all activity: N tiles named "<prefix>1" ... "<prefix>N", each
// flagged or not; a tap on a flagged tile finds it (its collider goes off and its background
// shows the found picture), a tap on any other sounds wrong and shakes it. The activity is won
// in the frame in which every tile is found or needs no tap.
//
// The flags are the scene class's, class-wide, and outlive the scene. A display clears them
// (Clear) before any tile can be hit, then presets the tiles that need no tap, so a run left
// early or a late replay never counts for the next activity.
class FindThemAll {
 public:
  // `correct` (the activity is complete) and `found` (count flags) are the scene class's own.
  FindThemAll(ParentSet& scene, ActivityRound& round, std::string prefix, int count, bool* correct,
              bool* found);
  // The same with tiles named one by one: tile k is names[k] (a choice of letters, the right
  // one among them).
  FindThemAll(ParentSet& scene, ActivityRound& round, std::vector<std::string> names, bool* correct,
              bool* found);

  int count() const { return count_; }
  // The 0-based tile an object name names exactly, or -1 for any other name.
  int TileOf(std::string_view name) const;
  // The answer text of tile k: "<prefix><k+1>Correct" or "<prefix><k+1>Wrong" (or its own
  // name followed by the same).
  std::string Action(int k, bool right) const;

  // Nothing counts as found and the activity is not complete.
  void Clear();
  void ClearComplete() { *correct_ = false; }
  // Tile k needs no tap: it counts as found from the start.
  void Preset(int k);
  bool Found(int k) const { return found_[static_cast<std::size_t>(k)]; }
  bool AllFound() const;

  // An answer on tile k through the round (local or replayed): a right one finds the tile and
  // gives its background the found picture, a wrong one sounds and shakes the tile. Whether it
  // was taken.
  bool Answer(ActivityRound::Origin origin, int k, bool right, engine::GameObject* tile,
              engine::GameObject* background, const engine::SpritePtr& foundPicture);
  // The same where the scene shows a found tile its own way.
  bool Answer(ActivityRound::Origin origin, int k, bool right, engine::GameObject* tile,
              const std::function<void()>& showFound);

  // The per-frame judging of the win: once every tile is found while the activity waits, the
  // activity is complete; true in the one frame its win begins (every flag is cleared then).
  bool WinBegins();

 private:
  ParentSet& scene_;
  ActivityRound& round_;
  std::string prefix_;
  std::vector<std::string> names_;  // tiles named one by one, or none
  int count_;
  bool* correct_;
  bool* found_;
};

}  // namespace lumora
