/*
 * Runs two kinds of game in which several pieces go to their own places. The first sets up the
 * slot mechanic with its tiles, list numbers and input guard. The second, AnimalSpots, has two
 * answers dragged onto two spots of a main picture; its type parameter says whether a record gives
 * a spot as an index into questionPos or as a position. Once both answers are placed, the win
 * replaces them with the picture's completed form.
 */
#include "app/activities/animals/animal_slot_scenes.h"

#include <type_traits>

#include "app/activities/animals/animal_drag_game_impl.h"
#include "app/activities/common/animal_game_table.h"
#include "engine/core/game_object.h"

namespace lumora {

AnimalsIntermediateSet28To33::AnimalsIntermediateSet28To33()
    : DragToSlots(kSceneName, correct.data()) {
  slotTile = "bg_block_yellow_F3";
  filledTile = "bg_block_yellow_F5";
  placesFromRecord = true;
  // Gives the game's number within its level, counted from 1. If a level had 10 games, 10 would
  // stay 10 and 11 would become 1; without the shift by one, 10 would become 0.
  firstListNumber = (range.first - 1) % kAnimalGamesPerLevel + 1;
  // Nothing is carried or let go from the solving drop until the next activity waits.
  drag.settings.inputGuard = [this] { return InputOpen() && round.waiting(); };
}

void AnimalsIntermediateSet28To33::Describe(engine::Fields& f) {
  DragToSlots::Describe(f);
  f.Field("animalClass", row_);
}

void AnimalsIntermediateSet28To33::Bind(engine::Methods& m) {
  DragToSlots::Bind(m);
  // The flag is tested once, as Bind runs, so the tuning must be loaded by then or the default
  // false leaves the method out.
  if (row_.speakTitle) m.Add("SpeakTitle", [this] { frame_.SpeakTitle(); });
}

template <class SpotPlace>
AnimalSpots<SpotPlace>::AnimalSpots(const char* sceneName, AnimalDragFlags flags)
    : AnimalDragGame<AnimalSpotsActivity<SpotPlace>>(sceneName, flags) {
  auto& s = this->drag.settings;
  s.pickable = {"Answer1", "Answer2"};
  s.rightDrops = {{"Answer1", "Question1"}, {"Answer2", "Question2"}};
  // A release over an object with nothing held is a wrong drop, never judged right.
  s.nothingHeld = DragGesture::NothingHeld::kSoundOnHit;
  this->drag.hooks.rightDrop = [this](engine::GameObject* piece, engine::GameObject& spot) {
    if (!piece) return;
    // Any piece other than answer1 counts as the second, which holds because only these two names
    // are pickable.
    const int k = piece == answer1 ? 0 : 1;
    this->Placed(k);
    piece->transform().SetPosition(spot.transform().position());
    // With both colliders off, a filled spot and its piece can't be hit again while the other pair
    // is still open.
    this->SetColliderListState({&spot, piece}, false);
  };
}

template <class SpotPlace>
void AnimalSpots<SpotPlace>::DescribeObjects(engine::Fields& f) {
  f.Field("question", question).Field("question1", question1).Field("question2", question2);
  f.Field("answer1", answer1).Field("answer2", answer2);
  if constexpr (std::is_same_v<SpotPlace, int>) f.Field("questionPos", questionPos);
  f.Field("answerPos", answerPos);
}

template <class SpotPlace>
void AnimalSpots<SpotPlace>::PlaceSpot(engine::GameObject* spot, SpotPlace place) const {
  // The choice is made at compile time, since an int can't serve as a position nor a Vec3 as an
  // index.
  if constexpr (std::is_same_v<SpotPlace, int>) {
    this->PlaceAt(spot, questionPos, place);
  } else {
    spot->transform().SetPosition(place);
  }
}

template <class SpotPlace>
engine::Routine AnimalSpots<SpotPlace>::ShowActivity(int index) {
  const auto shown = this->BeginShow(index, this->List(question, answer1, answer2));
  if (!shown) co_return;
  const AnimalSpotsActivity<SpotPlace> a = *shown;
  co_await this->LoadOnto(question, a.question);
  co_await this->PlaceAndLoad(answer1, answerPos, a.answer1Pos, a.answer1);
  co_await this->PlaceAndLoad(answer2, answerPos, a.answer2Pos, a.answer2);
  // Loaded during the show so that ActivityWin can put it up without a wait.
  co_await this->LoadFinal(a.final);
  PlaceSpot(question1, a.question1Pos);
  PlaceSpot(question2, a.question2Pos);
  co_await this->EndShow(this->List(question1, question2, answer1, answer2));
}

template <class SpotPlace>
engine::Routine AnimalSpots<SpotPlace>::ActivityWin() {
  // Both answers lie on their spots: the main picture shows its completed form.
  this->ShowFinal(question);
  answer1->SetActive(false);
  answer2->SetActive(false);
  // With the origin passed in, the words that burst level with an object give {0, 0, 1}, and
  // "origin" or "outline" gives {0, 0, 0}.
  this->frame.Praise({0, 0, 0}, this->Completed());
  co_await this->frame.LongWin(question, this->List(answer1, answer2));
  this->NextActivity();
}

template class AnimalSpots<int>;
template class AnimalSpots<engine::Vec3>;

template class AnimalDragGame<AnimalSpotsActivity<int>>;
template class AnimalDragGame<AnimalSpotsActivity<engine::Vec3>>;

}  // namespace lumora
