#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace lumora::engine {
class GameObject;
}

namespace lumora {

class ActivityRound;
class ParentSet;

// Picking a piece up, carrying it and judging where it is let go: the drag of every activity
// that has the child move pictures, tiles or cards. It reads the world pointer's drag (the
// object the press began on, the object under the release) and makes no pick of its own.
//
// A press on a piece that may be picked holds it: from that frame on it keeps its offset from
// the pointer at depth 0, its collider is off (so the release finds what lies beneath) and it
// takes the held scale when one is set. The release is judged by the name held and the object
// hit: a right drop places the piece (the scene's effect), anything else puts it back where it
// was picked up, at depth 0 (or its own) with its collider on, with the feedback the settings give
// for a wrong target, another object or nothing. Either way nothing is held afterwards, and the
// name held is cleared unless the scene keeps it, so a release with nothing held is never a right
// drop.
//
// A right drop is an answer: it is taken only while the activity waits for answers, through
// the scene's round (otherwise the piece goes back, silently). Drags are never mirrored: the
// gesture switches its round's texts off.
class DragGesture {
 public:
  // What a release makes heard and seen.
  enum class Feedback {
    kNone,
    kSound,           // the wrong-answer clip
    kShake,           // the object hit shakes
    kSoundThenShake,  // both, in this order
    kShakeThenSound,
  };
  // What a release does when no piece is held.
  enum class NothingHeld {
    kIgnore,      // nothing
    kJudge,       // judged as a release of the name held last ("" once it is cleared)
    kSoundOnHit,  // the wrong-answer clip when it is over an object
    // As kSoundOnHit, but silent over a drop target while the name held last is kept (a tap
    // on the picture after a drop does nothing).
    kSoundOffTarget,
  };

  struct Settings {
    // Input is taken only while this holds (unset: always), for example while no instruction
    // panel is open.
    std::function<bool()> inputGuard;
    // The names a press may pick: only these (empty: any name), never the excluded ones.
    std::vector<std::string> pickable;
    std::vector<std::string> excluded;
    // The local scale while held, and after the piece is put back (unset: left as it is).
    std::optional<engine::Vec3> heldScale;
    std::optional<engine::Vec3> returnScale;
    // A piece put back returns to the depth it was picked up at (else to depth 0).
    bool returnsToItsDepth = false;
    // The object that moves with a piece, keeping its offset from it (a letter on its bubble);
    // unset or nullptr: none.
    std::function<engine::GameObject*(engine::GameObject& piece)> follower;
    // The drop rule: the piece of the first name let go over the object of the second.
    std::vector<std::pair<std::string, std::string>> rightDrops;
    // A drop rule of the scene's own, used instead of rightDrops when set: the name held (and
    // the piece, nullptr when none is held) over the object hit.
    std::function<bool(const std::string& held, engine::GameObject* piece, engine::GameObject& hit)>
        dropTest;
    // The drop targets (slots, boxes) by name; unset, the objects the drop rule names.
    std::vector<std::string> targets;
    // The feedback of a release held over a wrong target, over any other object, and over
    // nothing.
    Feedback wrongTarget = Feedback::kSound;
    Feedback otherObject = Feedback::kSound;
    Feedback nothing = Feedback::kNone;
    // The object a shake shakes (nullptr: the object hit).
    engine::GameObject* shaken = nullptr;
    NothingHeld nothingHeld = NothingHeld::kIgnore;
    // The name held stays after a put-back or a placement.
    bool keepNameAfterDrop = false;
  };

  struct Hooks {
    // A piece was picked up (before it first follows the pointer).
    std::function<void(engine::GameObject& piece)> pickedUp;
    // A right drop: the scene places the piece (nullptr when a release with nothing held was
    // judged right) on the object hit.
    std::function<void(engine::GameObject* piece, engine::GameObject& hit)> rightDrop;
    // A release that placed nothing, after its feedback (given only where the round takes a
    // wrong answer) and before the piece goes back; piece is nullptr when none was held, hit
    // when the release was over nothing.
    std::function<void(engine::GameObject* piece, engine::GameObject* hit)> wrongDrop;
  };

  DragGesture(ParentSet& scene, ActivityRound& round);

  Settings settings;
  Hooks hooks;

  // The per-frame step: the press, the hold and the release of this frame, in that order. The
  // scene calls it once a frame.
  void Step();
  // Lets go of a held piece where it stands and forgets the name held (a new display begins).
  void Reset();

  // The piece held, or nullptr.
  engine::GameObject* held() const { return held_; }
  // The name picked up last ("" when cleared).
  const std::string& heldName() const { return heldName_; }
  // Where the piece held, or let go last, was picked up.
  engine::Vec3 pickedUpAt() const { return pickedAt_; }

 private:
  void PickUp(engine::GameObject& piece, engine::Vec3 pointer);
  void Follow(engine::Vec3 pointer);
  // Moves the piece held, and its follower with it.
  void MoveTo(engine::Vec3 at);
  void Release(engine::GameObject* hit);
  void JudgeWithNothingHeld(engine::GameObject* hit);
  bool Right(engine::GameObject* piece, engine::GameObject& hit) const;
  bool IsTarget(const std::string& name) const;
  bool CanPick(const std::string& name) const;
  void Give(Feedback feedback, engine::GameObject* hit);
  // Judges a wrong release through the round, with its feedback.
  void Wrong(Feedback feedback, engine::GameObject* piece, engine::GameObject* hit);
  void PutBack();
  void LetGo();

  ParentSet& scene_;
  ActivityRound& round_;
  engine::GameObject* held_ = nullptr;
  engine::GameObject* follower_ = nullptr;
  std::string heldName_;
  engine::Vec3 pickedAt_;
  engine::Vec3 offset_;
  engine::Vec3 followerOffset_;  // follower minus piece at the pick-up
};

}  // namespace lumora
