#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/activities/animals/animal_frame.h"
#include "app/activities/common/record_activity.h"
#include "app/activities/drag/drag_activity.h"

namespace lumora {

// The class-wide flags of an animal drag class: its correct flags (one, or one per slot) and
// its pressed flag. They live as long as the app; every show clears them before any collider
// goes on.
struct AnimalDragFlags {
  bool* correct = nullptr;
  int answers = 1;
  bool* objectClicked = nullptr;
};

// What every animal game played by dragging shares, on the drag gesture with the animal
// frame: the lists named by the game's own number, places taken from the record's indices
// (an index outside its list leaves the piece where it stands), nothing shuffled or scaled by
// the screen, no shake and no mirroring texts. A release with nothing held is judged as a
// release of no name, so it is never a right drop. A wrong drop sounds over an object and not
// over nothing, as the gesture's do, unless the class says otherwise.
template <class Record>
class AnimalDragGame : public RecordActivity<DragActivity, Record> {
  using Records = RecordActivity<DragActivity, Record>;

 public:
  // The record's final picture, kept at each show by the games that have one: the solved look.
  engine::SpritePtr final;

  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;
  const AnimalGameClass& row() const { return row_; }

 protected:
  AnimalDragGame(const char* sceneName, AnimalDragFlags flags);

  // The scene objects and position lists of the mechanic.
  virtual void DescribeObjects(engine::Fields& f) = 0;
  void Start() override { this->StartScene({}, {}); }

  // The first steps of a show: the transition fade, answers closed, the flags cleared, nothing
  // held, the listed objects active and the instruction written. The record to show, or
  // nothing when the game has none at `index` (the loading display then stays).
  std::optional<Record> BeginShow(int index, const std::vector<engine::GameObject*>& activate);
  // The last steps: the loading display ends, a new instruction is spoken, the pickable
  // objects take presses, answers open; then the wait and the confetti hidden.
  engine::Routine EndShow(std::vector<engine::GameObject*> colliders);
  // Loads the final picture, kept, not shown; a failed load keeps the previous one.
  engine::Routine LoadFinal(const std::string& key);
  // The solved object takes the final picture; without one loaded it keeps its own rather
  // than going blank.
  void ShowFinal(engine::GameObject* go);
  // The one right drop of a one-answer game: "Answer" let go on `target`, which is never
  // picked up itself.
  void AnswerOnto(const char* target);
  // The wrong-answer clip for a drop over nothing only; over an object a drop is silent.
  void SoundOverNothingOnly();
  // The right drop that solves a one-answer activity: its colliders off, the win started.
  void Solved(const std::vector<engine::GameObject*>& collidersOff);
  // Answer k (0-based) of a several-answer activity lies in its slot.
  void Placed(int k) { flags_.correct[k] = true; }
  // The completed text of the activity being won ("" past the list).
  std::string Completed() const;
  // Record `index` of the game being played (in range), and the point an object stands at
  // (the origin without one).
  using Records::At;
  static engine::Vec3 At(const engine::GameObject* go);
  // A list of objects, built outside the show and win routines (a braced list held across a
  // suspension does not compile there).
  template <class... Objects>
  static std::vector<engine::GameObject*> List(Objects*... objects) {
    return std::vector<engine::GameObject*>{objects...};
  }
  // What a pick-up does besides holding the piece.
  virtual void PickedUp(engine::GameObject&) {}

  bool AllPlaced() const override;
  void ClearPlaced() override;

 private:
  AnimalGameClass row_;
  AnimalDragFlags flags_;

 protected:
  AnimalFrame frame{*this, row_};
};

}  // namespace lumora
