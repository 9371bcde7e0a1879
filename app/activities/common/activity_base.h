#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/activities/common/activity_round.h"
#include "app/activities/common/parent_set.h"
#include "engine/assets/sprite.h"

namespace lumora {

// What a set does with a set ID outside its scene's range.
enum class OutOfRangeSet {
  kNone,   // no activities: the loading display stays and Back leaves
  kFirst,  // the scene's first set
  kLast,   // the scene's last set
};

// Where a scene's sets stand among the set IDs: the first one and how many.
struct SetRange {
  int first = 0;
  int count = 0;
  OutOfRangeSet outOfRange = OutOfRangeSet::kNone;
  // The index of the set that plays a set ID, or -1 for none.
  int IndexOf(int setId) const;
};

// The common ground of every activity scene, compiled once: the set's list chosen by set ID,
// the bounds-checked current activity, the scene start up to the first display, loading a
// picture, the praise and confetti that open every win, the next activity or the set's win,
// speaking a new instruction, the end of every frame, the tap under the pointer, the scene
// buttons, and the round through which every answer comes in. A family's mechanic derives
// from it and supplies its records, its display and its win.
class ActivityBase : public ParentSet {
 public:
  // The activity being played, 0-based; equals the count once the set is won.
  int currentActivity = 0;

  void Bind(engine::Methods& m) override;

  // The scene buttons: back, the finish panel's home, replay and next, and the speaker (the
  // current instruction again; nothing past the last activity).
  void Back();
  void Home();
  void Replay();
  void Next();
  void Speaker();

  // The current activity waits for answers.
  bool waiting() const { return round.waiting(); }
  // The number of activities of the set being played (0 for a set ID with none).
  virtual int ActivityCount() const = 0;
  // How many sets of the range the scene data gives activities to (all of them, in a scene
  // whose content is complete).
  virtual int SetsWithActivities() const = 0;
  // The scene's name, which is its class name and names it in mirroring texts.
  const std::string& sceneName() const { return sceneName_; }
  // The set IDs the scene plays.
  const SetRange& setRange() const { return range; }

 protected:
  // The scene class's name; its set range comes from the set table under that name.
  explicit ActivityBase(std::string sceneName);

  // The family's part of the scene start: take the list for the set at `setIndex` (-1: none).
  virtual void ChooseActivities(int setIndex) = 0;
  // The instruction of activity `index` (in range).
  virtual std::string InstructionOf(int index) const = 0;
  // The display of activity `index` (always currentActivity).
  virtual engine::Routine ShowActivity(int index) = 0;
  // The catalogue label resolved before the first display (the scene's `label` unless the
  // scene keeps its pictures under a label of their own).
  virtual const std::string& PicturesLabel() const { return label; }

  // Whether activity `index` exists; every read of a record checks it first.
  bool HasActivity(int index) const { return index >= 0 && index < ActivityCount(); }
  bool HasCurrent() const { return HasActivity(currentActivity); }

  // The scene start: finds the host (false without one), takes the set's list, starts the
  // loading animation, scales the listed objects and positions once, and resolves the label;
  // the first activity is shown when that completes, whatever its outcome.
  bool StartScene(const std::vector<engine::GameObject*>& scaled,
                  const std::vector<std::vector<engine::Vec3>*>& positions);

  // Loads a sprite by key; `out` is nullptr when the load failed.
  engine::Routine Load(const std::string& key, engine::SpritePtr& out);
  // Loads a picture onto the object and fades it in. A failed load leaves the object as it
  // was, unfaded, and is kept in `loaded` when given.
  engine::Routine LoadPicture(engine::GameObject* go, const std::string& key,
                              bool* loaded = nullptr);
  // The first 0.75 s of every win: the win chime and the praise for the activity's index
  // (running speech stops first unless the scene stops it elsewhere), then the confetti. With
  // a praise delay the praise comes that long after the chime.
  engine::Routine Celebrate(bool stopSpeech = true, engine::Vec3 confettiAt = {0, 0, 1},
                            float praiseDelay = 0);
  // The end of a win: the activity's dot turns blue and the next activity is shown, or the set
  // is won after the last one.
  void NextActivity();
  // Speaks the instruction unless it was the last one spoken, which it becomes either way.
  void SpeakNew(const std::string& instruction);
  // The end of a show whose answers count from its first frame (lines, cards, slots): the
  // loading display goes, the show is over, the instruction is said when it is new (none: the
  // scene has no activity to say), the colliders go on and the round takes answers; 0.25 s
  // later the last win's confetti goes.
  engine::Routine OpenForAnswers(std::optional<std::string> instruction,
                                 std::vector<engine::GameObject*> colliders);
  // The end of every per-frame step: the frame animations and the back key.
  void FinishFrame();
  // The object of this scene that a press of this frame went down on, while the scene takes
  // pointer input (no instruction panel open, not leaving); nullptr otherwise.
  engine::GameObject* TappedObject() const;

  // Registers, once per flag set, the reset of class-wide flags that tests run between cases.
  static void RegisterFlagReset(const void* flags, std::function<void()> reset);

  // The set range of this scene, from the set table.
  SetRange range;
  // Every answer of the scene, local or replayed, goes through it.
  ActivityRound round;

 private:
  engine::Routine ResolveLabelThenShow();

  std::string sceneName_;
};

// The activity lists of a scene, one per set, as scene data names them ("_activitiesSet1",
// ...), and the list of the set being played.
template <class Record>
struct ActivitySets {
  std::vector<std::vector<Record>> lists;

  // Declares the lists, `count` of them, in order, numbered from `firstNumber`.
  void Describe(engine::Fields& f, int count, const char* prefix = "_activitiesSet",
                int firstNumber = 1) {
    if (static_cast<int>(lists.size()) < count) lists.resize(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
      f.Field(std::string(prefix) + std::to_string(firstNumber + k),
              lists[static_cast<std::size_t>(k)]);
    }
  }
  // How many of the lists hold at least one activity.
  int Filled() const {
    int n = 0;
    for (const auto& list : lists) n += list.empty() ? 0 : 1;
    return n;
  }
  // The list of set `index`, or an empty one for -1 or a set the scene does not hold.
  std::vector<Record> Choose(int index) const {
    if (index < 0 || index >= static_cast<int>(lists.size())) return {};
    return lists[static_cast<std::size_t>(index)];
  }
};

}  // namespace lumora
