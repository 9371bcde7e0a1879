/*
 * Names the scene-data fields of the three-pair card records and sets the switches and waits that
 * make the shared memory game play as games 23 to 27.
 */
#include "app/activities/animals/animal_card_game.h"

#include "app/activities/common/animal_game_table.h"

namespace lumora {

void AnimalCardActivity::Describe(engine::Fields& f) {
  for (int c = 0; c < 6; ++c) {
    const std::string name = MemoryActivity<3>::FieldName(c);
    const auto i = static_cast<std::size_t>(c);
    f.Field(name, cards[i]).Field(name + "Pos", places[i]);
  }
  f.Field("instruction", instruction).Field("completed", completed);
}

AnimalsIntermediateSet23To27::AnimalsIntermediateSet23To27()
    : MemoryRecords(kSceneName, 3, correct.data()) {
  places = Places::kFromRecord;
  winWaits = {.afterChime = 0, .afterPraise = 0.25, .afterFade = 0.25};
  stopsSpeechAtWin = false;
  scalesForScreen = false;
  round.sendsTexts = false;
}

void AnimalsIntermediateSet23To27::Describe(engine::Fields& f) {
  MemoryRecords::Describe(f);
  f.Field("animalClass", animalClass);
}

// The remainder brings the first game's number into 1 to kAnimalGamesPerLevel; taking 1 off before
// and adding it after keeps a level's last game from becoming 0.
void AnimalsIntermediateSet23To27::DescribeSets(engine::Fields& f) {
  // The lists are named by the games' own numbers.
  sets.Describe(f, range.count, "_activitiesSet", (range.first - 1) % kAnimalGamesPerLevel + 1);
}

}  // namespace lumora
