#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/activities/common/activity_base.h"
#include "engine/core/math.h"

namespace lumora {

// The frame every animal game shares, as data: the tuning of one game class, which its scene
// file gives the controller (the field "animalClass"). The games send no mirroring texts, scale
// nothing by the screen, shuffle nothing and never shake; each class's answer flags live as
// long as the app.
struct AnimalGameClass {
  enum class Praise { kCompleted, kClip };  // the activity's completed text spoken, or a clip
  enum class Win { kLong, kShort };
  // Where the confetti bursts: level with an object (z 1), at the outline picture's own
  // position, or at the origin.
  enum class Confetti { kQuestion, kAnswer, kLeftHalf, kQuestionBackground, kOutline, kOrigin };

  // The enums as scene data names them: "question", "answer", "leftHalf",
  // "questionBackground", "outline" or "origin"; "completed" or "clip"; "long" or "short". The
  // content build refuses any other word; a scene written by hand that has one plays the first.
  std::string confetti = "question";
  std::string praise = "completed";
  std::string win = "long";
  bool activityWinClip = true;      // the activity-won chime
  bool clearsPressedAtShow = true;  // the pressed flags are cleared when an activity is shown
  bool speakTitle = false;          // the class has a SpeakTitle button (a log line)
  bool writesInstruction = true;    // the instruction text shows the activity's instruction
  double shortWinFirstWait = 0;     // the short win: the wait before the pictures fade

  // The words read as their enums.
  Confetti ConfettiPlace() const;
  Praise PraiseKind() const;
  Win WinKind() const;
  void Describe(engine::Fields& f);  // the fields under these names
};

// The steps every animal class shares; `scene` is the running game.
class AnimalFrame {
 public:
  AnimalFrame(ActivityBase& scene, const AnimalGameClass& row) : scene_(scene), row_(row) {}

  const AnimalGameClass& row() const { return row_; }

  // The first step of every win: the confetti level with `at` (z 1), at the outline picture's
  // own place `at`, or at the origin, as the class bursts it; the chime where the class plays
  // it, and the praise: the completed text spoken, or the clip of the activity's index.
  void Praise(engine::Vec3 at, const std::string& completed) const;
  // The long win, after the praise: the solved picture slides to its win place while the
  // others fade, then fades and slides back; about 2 s. `beforeMove` runs after the first wait.
  engine::Routine LongWin(engine::GameObject* solved, std::vector<engine::GameObject*> others,
                          std::function<void()> beforeMove = {}) const;
  // The same with several pictures that slide, fade and slide back together.
  engine::Routine LongWin(std::vector<engine::GameObject*> solved,
                          std::vector<engine::GameObject*> others,
                          std::function<void()> beforeMove = {}) const;
  // The short win, after the praise: every picture fades together, then a short wait.
  // `atFade` runs when the fade begins.
  engine::Routine ShortWin(std::vector<engine::GameObject*> pictures,
                           std::function<void()> atFade = {}) const;
  // The SpeakTitle button: a line in the log and nothing else.
  void SpeakTitle() const;

 private:
  ActivityBase& scene_;
  const AnimalGameClass& row_;
};

}  // namespace lumora
