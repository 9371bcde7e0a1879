#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/activities/common/record_activity.h"
#include "app/activities/drag/drag_activity.h"

namespace lumora {

// One activity: the picture of each pair, where it starts (an index into optionPos, read
// where the places come from the record) and its size factor.
struct DragPairsActivity {
  std::string answer1;
  int answer1Pos = 0;
  float answer1Scale = 1;
  std::string answer2;
  int answer2Pos = 0;
  float answer2Scale = 1;
  std::string answer3;
  int answer3Pos = 0;
  float answer3Scale = 1;
  std::string instruction;
  std::string completed;

  const std::string& Answer(int k) const { return k == 0 ? answer1 : k == 1 ? answer2 : answer3; }
  float Scale(int k) const { return k == 0 ? answer1Scale : k == 1 ? answer2Scale : answer3Scale; }
  int Pos(int k) const { return k == 0 ? answer1Pos : k == 1 ? answer2Pos : answer3Pos; }
  void Describe(engine::Fields& f);
};

// Three slots and three pictures; the child drags each picture into its own slot (picture k,
// "Answer<k>", belongs in slot k, "Question<k>"). A picture let go over its slot is placed in
// it and the slot shows the filled tile; let go anywhere else it goes back, with the
// wrong-answer clip when it was over another object. The activity is won in the frame the last
// pair is placed. Each pair has a size factor: the picture is drawn at it, its slot at one and
// a half times it. Nothing is mirrored.
//
// The pair flags are the scene class's, class-wide; every display clears them before the
// pictures can be picked, so a pair placed in a run left early never counts again.
class DragToSlots : public RecordActivity<DragActivity, DragPairsActivity> {
 public:
  static constexpr int kPairs = 3;

  engine::GameObject* question1 = nullptr;  // the slots, in place from the scene
  engine::GameObject* question2 = nullptr;
  engine::GameObject* question3 = nullptr;
  engine::GameObject* answer1 = nullptr;  // the pictures, at optionPos when shown
  engine::GameObject* answer2 = nullptr;
  engine::GameObject* answer3 = nullptr;
  std::vector<engine::Vec3> optionPos;  // the pictures' start places, shuffled for each display
  engine::SpritePtr finalBg;            // the filled slot

  void Describe(engine::Fields& f) override;

 protected:
  // `placed` points to the scene class's kPairs pair flags.
  DragToSlots(std::string sceneName, bool* placed);

  // The tiles of an empty and of a filled slot, and the scales every display starts from.
  std::string slotTile;
  std::string filledTile;
  engine::Vec3 slotScale{1.5f, 1.5f, 1};
  engine::Vec3 pictureScale{1, 1, 1};
  // The pictures start at the places the record names, unshuffled (else at the places
  // shuffled for each display).
  bool placesFromRecord = false;

  void Start() override;
  engine::Routine ShowActivity(int index) override;

 private:
  engine::Routine ActivityWin() override;
  void Place(engine::GameObject& picture, engine::GameObject& slot);
  void ClearPlaced() override;
  bool AllPlaced() const override;
  std::array<engine::GameObject*, kPairs> Slots() const {
    return {question1, question2, question3};
  }
  std::array<engine::GameObject*, kPairs> Pictures() const { return {answer1, answer2, answer3}; }
  std::vector<engine::GameObject*> All() const;

  bool* placed_;
};

}  // namespace lumora
