#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/activities/common/record_activity.h"
#include "app/activities/drag/drag_activity.h"

namespace lumora {

// Put the pictures in order: two or three cards in shuffled places and as many numbered slots;
// the child drags each card onto the slot of its step. A card grows while it is carried and
// goes home at its own size; a card let go over its slot lies on it, depth included, at the
// size it has. The activity is won in the frame the last card is placed. Nothing is mirrored.
//
// The placed flags are the scene class's, class-wide; every display clears them before the
// cards can be picked.
class SequenceCards : public DragActivity {
 public:
  static constexpr int kMaxCards = 3;

  // option1Bg, option1Num, option1, ...: slot, number badge and card of each step.
  std::array<engine::GameObject*, kMaxCards> slots{};
  std::array<engine::GameObject*, kMaxCards> badges{};
  std::array<engine::GameObject*, kMaxCards> cards{};
  std::string bgOption;                      // every slot's picture
  std::array<std::string, kMaxCards> bgNum;  // the badges' pictures
  std::vector<engine::Vec3> optionPos;       // the cards' start places

  void Describe(engine::Fields& f) override;
  int cardCount() const { return count_; }

 protected:
  // `count` cards; `placed` points to the scene class's count flags.
  SequenceCards(std::string sceneName, int count, bool* placed);

  // The records (SequenceCardsOf supplies them): the set lists, and step k of record `index`.
  virtual void DescribeSets(engine::Fields& f) = 0;
  virtual const std::string& StepKey(int index, int k) const = 0;

  void Start() override;
  engine::Routine ShowActivity(int index) override;

 private:
  engine::Routine ActivityWin() override;
  void Place(engine::GameObject& card, engine::GameObject& slot);
  bool AllPlaced() const override;
  void ClearPlaced() override;
  std::vector<engine::GameObject*> Listed(bool withBadges) const;

  int count_;
  bool* placed_;
};

// One activity of N steps: seq1 ... seqN, instruction.
template <int N>
struct SequenceActivity {
  std::array<std::string, N> seq;
  std::string instruction;
  void Describe(engine::Fields& f) {
    for (int k = 0; k < N; ++k)
      f.Field("seq" + std::to_string(k + 1), seq[static_cast<std::size_t>(k)]);
    f.Field("instruction", instruction);
  }
};

template <int N>
class SequenceCardsOf : public RecordActivity<SequenceCards, SequenceActivity<N>> {
 public:
  static constexpr int kCards = N;

 protected:
  SequenceCardsOf(std::string sceneName, bool* placed)
      : RecordActivity<SequenceCards, SequenceActivity<N>>(std::move(sceneName), N, placed) {}

  const std::string& StepKey(int index, int k) const override {
    return this->At(index).seq[static_cast<std::size_t>(k)];
  }
};

}  // namespace lumora
