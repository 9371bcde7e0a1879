#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/activities/common/record_activity.h"
#include "app/activities/drag/drag_activity.h"

namespace lumora {

inline constexpr int kBodyPartsGapCells = 5;

struct BodyPartsGapActivity {
  std::array<std::string, kBodyPartsGapCells>
      quesSeq;  // a cell shows the answer when its key is it
  std::string answer;
  std::string option;
  std::string instruction;
  void Describe(engine::Fields& f);
};

// Fill the gap in a row: five cells, each showing one of two pictures, an empty gap, and the
// two pictures as candidates; the child drags the right one into the gap, which then shows it
// and starts the win itself. A wrong release shakes what it hit, then sounds. Nothing is
// mirrored.
class BodyPartsGap : public RecordActivity<DragActivity, BodyPartsGapActivity> {
 public:
  static constexpr int kCells = kBodyPartsGapCells;

  std::array<engine::GameObject*, kCells> quesSeq{};
  engine::GameObject* question = nullptr;    // the picture in the gap
  engine::GameObject* questionBg = nullptr;  // the gap, "QuestionBg": the drop target
  engine::GameObject* answer = nullptr;      // "Answer", the right candidate
  engine::GameObject* answerBg = nullptr;
  engine::GameObject* option = nullptr;  // the distractor
  engine::GameObject* optionBg = nullptr;
  std::string bgQuestion;
  std::string bgOption;
  std::vector<engine::Vec3> optionPos;

  void Describe(engine::Fields& f) override;

 protected:
  // `filled` is the scene class's flag: the gap is filled, until the next display.
  BodyPartsGap(std::string sceneName, bool* filled);

  void Start() override;
  engine::Routine ShowActivity(int index) override;

 private:
  // The gap's drop starts the win itself.
  bool AllPlaced() const override { return false; }
  void ClearPlaced() override { *filled_ = false; }
  engine::Routine ActivityWin() override;
  void Fill();
  std::vector<engine::GameObject*> Scaled() const;

  bool* filled_;
};

// A row of two body parts in turn (ABAB...), the gap at its end.
class BodyParts5 : public BodyPartsGap {
 public:
  static constexpr const char* kSceneName = "BodyParts5";
  static inline bool correct = false;
  BodyParts5() : BodyPartsGap(kSceneName, &correct) {}
};

// Rows of the patterns AAB and ABB, the gap at the end.
class BodyParts6 : public BodyPartsGap {
 public:
  static constexpr const char* kSceneName = "BodyParts6";
  static inline bool correct = false;
  BodyParts6() : BodyPartsGap(kSceneName, &correct) {}
};

}  // namespace lumora
