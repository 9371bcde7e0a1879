#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/activities/animals/animal_drag_game.h"
#include "app/activities/animals/animal_drag_scenes.h"

namespace lumora {

// A row of two pictures with a gap; the cells are numbered by their place in the row, and a
// cell shows the answer's picture when its key is the answer, else the distractor's.
struct AnimalRowActivity {
  static constexpr int kPlaces = 7;
  std::array<std::string, kPlaces> quesSeq;  // by row place, 1-based in the record's names
  std::string answer;
  int answerPos = 0;
  std::string option2;
  int option2Pos = 0;
  std::string final;
  std::string instruction;
  std::string completed;
  void Describe(engine::Fields& f);
};

// How the gap classes differ: the row places that hold cells, the gap's and the pieces'
// background pictures, and whether grass is drawn.
struct RowRules {
  std::vector<int> cells;
  std::string gapBackground;
  std::string pieceBackground;
  bool grass = false;
};

// Drag the picture that belongs in the gap ("QuestionBg") into it; the gap then shows the
// filled picture. Only a drop on nothing sounds: a wrong piece in the gap goes back silently.
class AnimalRowGap : public AnimalDragGame<AnimalRowActivity> {
 public:
  std::array<engine::GameObject*, AnimalRowActivity::kPlaces> quesSeq{};
  engine::GameObject* question = nullptr;    // the filled picture, in the gap
  engine::GameObject* questionBg = nullptr;  // the gap's block: the drop target
  engine::GameObject* grass = nullptr;
  engine::GameObject* answer = nullptr;
  engine::GameObject* answerBg = nullptr;
  engine::GameObject* option = nullptr;
  engine::GameObject* optionBg = nullptr;
  std::vector<engine::Vec3> optionPos;

 protected:
  AnimalRowGap(const char* sceneName, AnimalDragFlags flags, RowRules rules);
  void DescribeObjects(engine::Fields& f) override;
  engine::Routine ShowActivity(int index) override;
  engine::Routine ActivityWin() override;

 private:
  std::vector<engine::GameObject*> Cells() const;
  RowRules rules_;
};

// Rows of two animals in turn, five cells and the gap at the end.
LUMORA_ANIMAL_DRAG_CLASS(AnimalsBasicSet43To47, AnimalRowGap,
                         RowRules{{1, 2, 3, 4, 5}, "bg_block_yellow", "bg_block_yellow", true})
LUMORA_ANIMAL_DRAG_CLASS(AnimalsIntermediateSet9To11, AnimalRowGap,
                         RowRules{{1, 2, 3, 4, 5}, "bg_question_green", "bg_empty_green", false})
// Six cells, the gap in the fifth place.
LUMORA_ANIMAL_DRAG_CLASS(AnimalsIntermediateSet12To15, AnimalRowGap,
                         RowRules{{1, 2, 3, 4, 6, 7}, "bg_question_green", "bg_empty_green", true})

}  // namespace lumora
