#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace lumora::engine {
class GameObject;
}

namespace lumora {

class ParentSet;

// The life of one activity, and the one door through which every answer to it comes in,
// whether the child gave it here or the mirroring peer replays it:
//
//   showing --OpenAnswers--> waiting --BeginWin--> winning --BeginShow--> showing ...
//
// A show first closes answers (BeginShow); the scene then clears its answer flags and only
// after that switches the answer colliders on and calls OpenAnswers, so that an answer given
// the moment the colliders are on is never lost. Once a win is detected no right answer is
// taken until the next activity waits for answers, so one activity is never won twice.
//
// A replay is taken only where a local tap on the same object would be: while the activity
// waits, on an active object whose collider is on, in a scene that is not leaving. An open
// instruction panel does not stop a replay: the peer steers.
class ActivityRound {
 public:
  enum class Phase { kShowing, kWaiting, kWinning };
  enum class Origin { kLocal, kReplay };

  // `className` names the scene class in the texts it sends.
  ActivityRound(ParentSet& scene, std::string className);

  Phase phase() const { return phase_; }
  bool waiting() const { return phase_ == Phase::kWaiting; }
  const std::string& className() const { return className_; }

  // A show begins: answers close until OpenAnswers.
  void BeginShow() { phase_ = Phase::kShowing; }
  // The answer objects take answers from now on.
  void OpenAnswers() { phase_ = Phase::kWaiting; }
  // The activity is won in this frame; false when it was not waiting (nothing changes then).
  bool BeginWin();

  // Whether an answer on `object` is taken now. A right answer, and any replay, only while
  // waiting; a local wrong answer also during the win when wrongDuringWin is set (the tap-all
  // families let wrong taps sound while they celebrate).
  bool Takes(Origin origin, bool right, const engine::GameObject* object) const;

  // The one entry for an answer: when it is taken, `apply` does its effect, and a local answer
  // then goes to the peer as "_Playing:<class>_<action>". A replay sends nothing. Returns
  // whether the answer was taken.
  bool Answer(Origin origin, bool right, const engine::GameObject* object, std::string_view action,
              const std::function<void()>& apply);

  // Local texts that are not answers to judge (a line's start, drag and reset points).
  void Send(std::string_view action) const;
  void SendPoint(std::string_view lineAction, engine::Vec3 point) const;

  // A local wrong answer is taken during the win too.
  bool wrongDuringWin = false;
  // The scene's local answers go to the peer (some families send none).
  bool sendsTexts = true;

 private:
  bool ObjectTakesAnswers(const engine::GameObject* object) const;

  ParentSet& scene_;
  std::string className_;
  Phase phase_ = Phase::kShowing;
};

}  // namespace lumora
