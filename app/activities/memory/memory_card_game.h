#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "app/activities/common/activity_base.h"
#include "app/activities/common/record_activity.h"
#include "engine/audio/audio_clip.h"

namespace lumora::engine {
class AudioSource;
}

namespace lumora {

// The memory card game for N pairs (1-4): 2N face-down cards, QuestionK belonging with AnswerK
// in either order. The child turns two cards at a time; a pair stays face up, any other try
// sounds wrong and both cards turn back 0.5 s later. The frame step that finds every pair
// starts the win: confetti, the chime and the praise, the cards fade, the next activity is
// dealt, and after the last one the set is won.
//
// Cards are numbered in deal order, 0-based: card 2k is Question(k+1), card 2k+1 Answer(k+1).
// Every turn, local or replayed, goes through the round: it is taken only while the activity
// waits and the card's collider is on. The deal clears the pair flags and lastFlipped before
// the colliders go on, so a pair found at once counts and an old card is never judged in a new
// activity.
//
// What differs between scenes is set in their constructors (where the cards go, what a face
// shows, the win's waits and confetti, whether texts are sent), and the hooks below.
class MemoryCardGame : public ActivityBase {
 public:
  static constexpr int kMaxPairs = 4;

  // What the faces show.
  enum class Faces {
    kOwnPicture,       // each card's record key names its face picture
    kCommonFaceClips,  // every face shows cardFront; each card's record key names its clip
  };
  // Where the cards go at each deal.
  enum class Places {
    kShuffled,    // optionPos is shuffled in place; card c takes entry c
    kFromRecord,  // the record gives each card's entry of optionPos; nothing is shuffled
  };
  // The waits of the win sequence, after the chime, after the praise and after the fade.
  struct WinWaits {
    double afterChime = 1.0;
    double afterPraise = 0.25;
    double afterFade = 0.25;
  };

  // --- Scene data: each card object ("Question1", ...; it carries the collider) with its face
  // and back (children of the card), question cards first as scene data declares them.
  std::vector<engine::GameObject*> questions, questionFronts, questionBacks;
  std::vector<engine::GameObject*> answers, answerFronts, answerBacks;
  std::string cardFront;                // the common face (Faces::kCommonFaceClips)
  std::string cardBack;                 // the picture of every back
  std::vector<engine::Vec3> optionPos;  // the card places, at least one per card

  // --- Run time.
  engine::GameObject* lastFlipped = nullptr;   // the first card of the try under way
  engine::AudioSource* audioSource = nullptr;  // the controller object's own player, if any
  std::vector<engine::AudioClipPtr> clips;     // each card's clip (Faces::kCommonFaceClips)

  void Describe(engine::Fields& f) override;

  int pairCount() const { return pairs_; }
  int cardCount() const { return 2 * pairs_; }
  // Whether pair k (0-based) is found in the activity shown.
  bool PairFound(int k) const { return pairFlags_[k]; }
  // A card by its deal-order index: the card, its face, its back; its scene name.
  engine::GameObject* Card(int card) const;
  engine::GameObject* Face(int card) const;
  engine::GameObject* BackOf(int card) const;
  static std::string CardName(int card);
  // The card index of an exact card name of this game, or -1.
  int CardIndex(const std::string& name) const;

  // Replayed turns (the mirroring receiver calls these); they send nothing. A handler for a
  // card the game does not have does nothing.
  void Question1Selected() { Turn(ActivityRound::Origin::kReplay, 0); }
  void Answer1Selected() { Turn(ActivityRound::Origin::kReplay, 1); }
  void Question2Selected() { Turn(ActivityRound::Origin::kReplay, 2); }
  void Answer2Selected() { Turn(ActivityRound::Origin::kReplay, 3); }
  void Question3Selected() { Turn(ActivityRound::Origin::kReplay, 4); }
  void Answer3Selected() { Turn(ActivityRound::Origin::kReplay, 5); }
  void Question4Selected() { Turn(ActivityRound::Origin::kReplay, 6); }
  void Answer4Selected() { Turn(ActivityRound::Origin::kReplay, 7); }

 protected:
  // `pairFlags` are the scene class's N class-wide pair flags (or a frame's).
  MemoryCardGame(std::string sceneName, int pairs, bool* pairFlags);

  // --- Settings, fixed by the scene class's constructor.
  Faces faces = Faces::kOwnPicture;
  Places places = Places::kShuffled;
  WinWaits winWaits;
  bool stopsSpeechAtWin = true;
  // The frame step shows the confetti in the frame it finds the win, not the win sequence.
  bool confettiAtWinFound = false;
  // The cards and their places are scaled for the screen once, when the scene starts.
  bool scalesForScreen = true;

  // --- Hooks. The defaults follow the settings.
  // Whether local taps are handled at all (common faces with clips need the audio player).
  virtual bool TakesLocalTaps() const;
  // Every local press that meets a collider, card or not (common faces stop the player).
  virtual void OnColliderHit(engine::GameObject* hit);
  // A card has just begun to turn up, by a tap or a replay (common faces play its clip).
  virtual void OnCardTurnedUp(int card);
  // The frame in which the win is found, before the win sequence starts.
  virtual void OnWinFound();
  // Between the chime's wait and the praise (common faces stop the player).
  virtual void ExtraWinStep();
  // The entry of optionPos that card `card` of activity `index` takes.
  virtual int PlaceOf(int index, int card) const { return card; }
  // The record key of card `card` of activity `index`: its face picture or its clip.
  virtual const std::string& CardKey(int index, int card) const = 0;
  // Declares the set lists after the game's own fields.
  virtual void DescribeSets(engine::Fields& f) = 0;

  void Start() override;
  void Update() override;
  engine::Routine ShowActivity(int index) override;

 private:
  void Turn(ActivityRound::Origin origin, int card);
  void TurnUp(int card);
  engine::Routine ActivityWin();
  engine::Routine FlipBackAfterWait(engine::GameObject* card);
  void FlipBack(engine::GameObject* card);
  bool AllPairsFound() const;
  void ClearPairs();
  engine::Routine DealCard(int index, int card);
  std::vector<engine::GameObject*> Cards() const;             // questions, then answers
  std::vector<engine::GameObject*> Sides(bool fronts) const;  // question cards', then answers'
  std::vector<engine::GameObject*> FadeOrder() const;         // card by card, face before back

  int pairs_;
  bool* pairFlags_;
  bool dealtOnce_ = false;
};

// One activity of an N-pair game: the record key of each card (question1, answer1, question2,
// ... in scene data) and the instruction.
template <int N>
struct MemoryActivity {
  std::array<std::string, 2 * N> cards;
  std::string instruction;

  const std::string& Key(int card) const { return cards[static_cast<std::size_t>(card)]; }
  void Describe(engine::Fields& f) {
    for (int c = 0; c < 2 * N; ++c) {
      f.Field(FieldName(c), cards[static_cast<std::size_t>(c)]);
    }
    f.Field("instruction", instruction);
  }
  static std::string FieldName(int card) {
    return (card % 2 == 0 ? "question" : "answer") + std::to_string(card / 2 + 1);
  }
};

// The part of a memory scene that knows its record type: the reads of its cards. A record
// with Place(card) gives the cards' places.
template <class Record>
class MemoryRecords : public RecordActivity<MemoryCardGame, Record> {
 protected:
  using RecordActivity<MemoryCardGame, Record>::RecordActivity;

  const std::string& CardKey(int index, int card) const override {
    return this->At(index).Key(card);
  }
  int PlaceOf(int index, int card) const override {
    return record::Place(this->At(index), card).value_or(card);
  }
};

}  // namespace lumora
