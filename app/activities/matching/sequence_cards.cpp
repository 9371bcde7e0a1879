/*
 * Runs a drag scene where each card belongs on the slot of its own number. The constructor sets
 * the drag rules, ShowActivity loads the pictures and opens for answers last, and a right drop
 * reaches Place, which marks the card as placed. The input guard reads the same flags through
 * AllPlaced, so the last right drop also shuts the input. The flags lie outside the object, behind
 * placed_, and the caller's array must hold kMaxCards entries.
 */
#include "app/activities/matching/sequence_cards.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace lumora {

SequenceCards::SequenceCards(std::string sceneName, int count, bool* placed)
    : DragActivity(std::move(sceneName)), count_(count), placed_(placed) {
  // The reset captures the flag pointer rather than this, so it does not need the scene object to
  // be alive.
  RegisterFlagReset(placed_, [placed] { std::fill(placed, placed + kMaxCards, false); });
  auto& s = drag.settings;
  for (int k = 0; k < count_; ++k) {
    const std::string n = std::to_string(k + 1);
    s.excluded.push_back("Option" + n + "Bg");
    // For k = 0 this pairs "Option1" with "Option1Bg"; the capital O differs from the field names
    // in Describe.
    s.rightDrops.emplace_back("Option" + n, "Option" + n + "Bg");
  }
  s.inputGuard = [this] { return InputOpen() && !AllPlaced(); };
  s.heldScale = engine::Vec3{1.5f, 1.5f, 1.5f};
  s.returnScale = engine::Vec3{1, 1, 1};
  s.wrongTarget = DragGesture::Feedback::kSoundThenShake;
  s.otherObject = DragGesture::Feedback::kSound;
  s.nothing = DragGesture::Feedback::kNone;
  // A tap on a slot with no card held is a wrong drop: it sounds and the slot shakes.
  s.nothingHeld = DragGesture::NothingHeld::kJudge;
  drag.hooks.rightDrop = [this](engine::GameObject* card, engine::GameObject& slot) {
    if (card) Place(*card, slot);
  };
}

void SequenceCards::Describe(engine::Fields& f) {
  ParentSet::Describe(f);
  for (int k = 0; k < count_; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const std::string n = "option" + std::to_string(k + 1);
    f.Field(n + "Bg", slots[i]).Field(n + "Num", badges[i]).Field(n, cards[i]);
  }
  f.Field("bgOption", bgOption);
  for (int k = 0; k < count_; ++k) {
    f.Field("bgNum" + std::to_string(k + 1), bgNum[static_cast<std::size_t>(k)]);
  }
  f.Field("optionPos", optionPos);
  DescribeSets(f);
}

void SequenceCards::Start() { StartScene(Listed(true), {&optionPos}); }

engine::Routine SequenceCards::ShowActivity(int index) {
  BeginDisplay(optionPos);
  // The card loop reads optionPos[0] to optionPos[count_ - 1], so a shorter list ends the show
  // before anything loads.
  if (!HasActivity(index) || static_cast<int>(optionPos.size()) < count_) co_return;
  const std::string instruction = InstructionOf(index);
  if (instructionText) instructionText->text = instruction;
  std::vector<engine::GameObject*> slotList(slots.begin(), slots.begin() + count_);
  engine::SpritePtr sprite;
  co_await Load(bgOption, sprite);
  if (sprite) {
    SetSpriteList(slotList, sprite);
    SetFadingListState(slotList, 1);
  }
  for (int k = 0; k < count_; ++k) {
    const auto i = static_cast<std::size_t>(k);
    badges[i]->transform().SetPosition(slots[i]->transform().position());
    SetFadingState(badges[i], 1);
    co_await LoadPicture(badges[i], bgNum[i]);
  }
  for (int k = 0; k < count_; ++k) {
    const auto i = static_cast<std::size_t>(k);
    cards[i]->transform().SetPosition(optionPos[i]);
    co_await Load(StepKey(index, k), sprite);
    // Without a sprite the card has already moved to its place, but its picture, scale and fade
    // are left alone.
    if (!sprite) continue;
    SetSprite(cards[i], sprite);
    cards[i]->transform().SetLocalScale({1, 1, 1});
    SetFadingState(cards[i], 1);
  }
  // Slots come first, then cards; the badges are not among the targets.
  std::vector<engine::GameObject*> targets(slotList);
  targets.insert(targets.end(), cards.begin(), cards.begin() + count_);
  co_await OpenForAnswers(instruction, std::move(targets));
}

void SequenceCards::Place(engine::GameObject& card, engine::GameObject& slot) {
  const auto k = static_cast<std::size_t>(std::find(cards.begin(), cards.end(), &card) -
                                          cards.begin());
  // A card that is not found gives cards.size(), so this one test turns away both that case and
  // entries beyond count_.
  if (k >= static_cast<std::size_t>(count_)) return;
  placed_[k] = true;
  // With its collider off, a placed card no longer takes the pointer.
  SetColliderState(&card, false);
  card.transform().SetPosition(slot.transform().position());
}

engine::Routine SequenceCards::ActivityWin() {
  co_await Celebrate();
  // The fade is started before the wait, so the pictures have 1.5 seconds to go before the next
  // activity.
  SetFadingListState(Listed(true), 0);
  co_await engine::Seconds(1.5);
  NextActivity();
}

bool SequenceCards::AllPlaced() const {
  return std::all_of(placed_, placed_ + count_, [](bool p) { return p; });
}

// Clears all kMaxCards flags, not just the first count_ that AllPlaced reads.
void SequenceCards::ClearPlaced() { std::fill(placed_, placed_ + kMaxCards, false); }

std::vector<engine::GameObject*> SequenceCards::Listed(bool withBadges) const {
  std::vector<engine::GameObject*> all;
  for (int k = 0; k < count_; ++k) {
    const auto i = static_cast<std::size_t>(k);
    all.push_back(slots[i]);
    if (withBadges) all.push_back(badges[i]);
    all.push_back(cards[i]);
  }
  return all;
}

}  // namespace lumora
