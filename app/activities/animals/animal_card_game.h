#pragma once

#include <array>
#include <string>

#include "app/activities/animals/animal_frame.h"
#include "app/activities/memory/memory_card_game.h"

namespace lumora {

// One activity of the animal card game: three pairs, question card K with answer card K, each
// card at its own index into the places; nothing is shuffled.
struct AnimalCardActivity {
  std::array<std::string, 6> cards;  // question1, answer1, question2, ... (deal order)
  std::array<int, 6> places{};
  std::string instruction;
  std::string completed;  // kept with the record; the game praises with a clip

  const std::string& Key(int card) const { return cards[static_cast<std::size_t>(card)]; }
  int Place(int card) const { return places[static_cast<std::size_t>(card)]; }
  void Describe(engine::Fields& f);
};

// Intermediate games 23-27: the memory card game with the animal frame. The cards lie where
// the record puts them, their backs are the blue card, nothing is scaled for the screen and
// nothing is sent; the win is the frame's short win (confetti at the origin, the chime and the
// praise clip at once, the faces fade after 0.25 s, the next activity 0.25 s later).
class AnimalsIntermediateSet23To27 : public MemoryRecords<AnimalCardActivity> {
 public:
  static constexpr const char* kSceneName = "AnimalsIntermediateSet23To27";
  static inline std::array<bool, 3> correct{};
  AnimalsIntermediateSet23To27();
  void Describe(engine::Fields& f) override;

  // The class's tuning from its scene data; the card mechanic plays the short win it names by
  // its own waits.
  AnimalGameClass animalClass;

 protected:
  void DescribeSets(engine::Fields& f) override;
};

}  // namespace lumora
