#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/activities/animals/animal_drag_game.h"
#include "app/activities/animals/animal_drag_scenes.h"
#include "app/activities/drag/drag_to_slots.h"

namespace lumora {

// Three animals of three sizes, each into the block of its size: the slot mechanic with the
// places the record names, the animal frame's praise clip and a SpeakTitle button.
class AnimalsIntermediateSet28To33 : public DragToSlots {
 public:
  static constexpr const char* kSceneName = "AnimalsIntermediateSet28To33";
  static inline std::array<bool, kPairs> correct{};
  AnimalsIntermediateSet28To33();
  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;

 protected:
  // Nothing is scaled by the screen.
  void Start() override { StartScene({}, {}); }

 private:
  AnimalGameClass row_;
  AnimalFrame frame_{*this, row_};
};

// A main picture with two spots on it; each answer dragged onto its own spot ("Answer<k>" onto
// "Question<k>"). Once both lie there the main picture shows its completed form. The spots
// stand at places of a list (an index) or at world points given by the record.
template <class SpotPlace>
struct AnimalSpotsActivity {
  std::string question;
  SpotPlace question1Pos{};
  SpotPlace question2Pos{};
  std::string answer1;
  int answer1Pos = 0;
  std::string answer2;
  int answer2Pos = 0;
  std::string final;
  std::string instruction;
  std::string completed;
  void Describe(engine::Fields& f) {
    f.Field("question", question).Field("question1Pos", question1Pos);
    f.Field("question2Pos", question2Pos).Field("answer1", answer1);
    f.Field("answer1Pos", answer1Pos).Field("answer2", answer2).Field("answer2Pos", answer2Pos);
    f.Field("final", final).Field("instruction", instruction).Field("completed", completed);
  }
};

template <class SpotPlace>
class AnimalSpots : public AnimalDragGame<AnimalSpotsActivity<SpotPlace>> {
 public:
  engine::GameObject* question = nullptr;   // the main picture
  engine::GameObject* question1 = nullptr;  // the spots
  engine::GameObject* question2 = nullptr;
  engine::GameObject* answer1 = nullptr;
  engine::GameObject* answer2 = nullptr;
  std::vector<engine::Vec3> questionPos;  // the spots' places, where the record indexes them
  std::vector<engine::Vec3> answerPos;

 protected:
  AnimalSpots(const char* sceneName, AnimalDragFlags flags);
  void DescribeObjects(engine::Fields& f) override;
  engine::Routine ShowActivity(int index) override;
  engine::Routine ActivityWin() override;

 private:
  void PlaceSpot(engine::GameObject* spot, SpotPlace place) const;
};

#define LUMORA_ANIMAL_SPOTS_CLASS(Name, Place)                               \
  class Name : public AnimalSpots<Place> {                                   \
   public:                                                                   \
    static constexpr const char* kSceneName = #Name;                         \
    static inline std::array<bool, 2> correct{};                             \
    static inline bool objectClicked = false;                                \
    Name() : AnimalSpots(kSceneName, {correct.data(), 2, &objectClicked}) {} \
  };

// A farm, a pond or a tree with the shadows of two animals where they belong.
LUMORA_ANIMAL_SPOTS_CLASS(AnimalsIntermediateSet34To39, int)
// The same with the spots' world points in the record.
LUMORA_ANIMAL_SPOTS_CLASS(AnimalsIntermediateSet43To46, engine::Vec3)

#undef LUMORA_ANIMAL_SPOTS_CLASS

}  // namespace lumora
