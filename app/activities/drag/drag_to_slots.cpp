/*
 * Plays a three-pair drag activity on top of DragGesture. The constructor gives the gesture its
 * names, drop rules and hook; ShowActivity resets the scales, loads tiles and pictures, and only
 * then opens for answers. A right drop reaches Place, which sets the pair's flag in placed_, and
 * once AllPlaced holds, ActivityWin fades the objects and moves on. The flags live outside the
 * object, which only points to them.
 */
#include "app/activities/drag/drag_to_slots.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace lumora {

namespace {

std::string Numbered(const char* stem, int k) { return stem + std::to_string(k + 1); }

}  // namespace

void DragPairsActivity::Describe(engine::Fields& f) {
  f.Field("answer1", answer1).Field("answer1Pos", answer1Pos).Field("answer1Scale", answer1Scale);
  f.Field("answer2", answer2).Field("answer2Pos", answer2Pos).Field("answer2Scale", answer2Scale);
  f.Field("answer3", answer3).Field("answer3Pos", answer3Pos).Field("answer3Scale", answer3Scale);
  f.Field("instruction", instruction).Field("completed", completed);
}

DragToSlots::DragToSlots(std::string sceneName, bool* placed)
    : RecordActivity(std::move(sceneName)), placed_(placed) {
  // The reset captures the flag pointer and not this, so it needs the flags to stay alive but not
  // this object.
  RegisterFlagReset(placed_, [placed] { std::fill(placed, placed + kPairs, false); });
  for (int k = 0; k < kPairs; ++k) {
    drag.settings.pickable.push_back(Numbered("Answer", k));
    // "Answer2" pairs with "Question2" only. While targets stays empty, the second names also
    // serve as the drop targets, so "Answer2" over "Question3" counts as a wrong target.
    drag.settings.rightDrops.emplace_back(Numbered("Answer", k), Numbered("Question", k));
  }
  drag.settings.inputGuard = [this] { return InputOpen(); };
  drag.settings.wrongTarget = DragGesture::Feedback::kSound;
  drag.settings.otherObject = DragGesture::Feedback::kSound;
  drag.settings.nothing = DragGesture::Feedback::kNone;
  drag.hooks.rightDrop = [this](engine::GameObject* picture, engine::GameObject& slot) {
    if (picture) Place(*picture, slot);
  };
}

void DragToSlots::Describe(engine::Fields& f) {
  ParentSet::Describe(f);
  f.Field("question1", question1).Field("question2", question2).Field("question3", question3);
  f.Field("answer1", answer1).Field("answer2", answer2).Field("answer3", answer3);
  f.Field("optionPos", optionPos);
  DescribeSets(f);
}

void DragToSlots::Start() { StartScene(All(), {&optionPos}); }

engine::Routine DragToSlots::ShowActivity(int index) {
  std::vector<engine::Vec3> unshuffled;
  // BeginDisplay shuffles the list it is given, so an empty one is passed to keep optionPos in the
  // order the record's indices refer to.
  BeginDisplay(placesFromRecord ? unshuffled : optionPos);
  if (!HasActivity(index) || optionPos.size() < kPairs) co_return;
  // A local copy, so the strings passed by reference below stay alive while the routine is
  // suspended.
  const Activity activity = At(index);
  // Resetting first keeps the size factors from piling up: with slotScale 1.5 and a factor of 0.8
  // a slot shows at 1.2 each time, where a second multiplication would give 0.96.
  for (engine::GameObject* slot : Slots()) slot->transform().SetLocalScale(slotScale);
  for (engine::GameObject* picture : Pictures()) picture->transform().SetLocalScale(pictureScale);
  if (instructionText) instructionText->text = activity.instruction;

  engine::SpritePtr sprite;
  co_await Load(slotTile, sprite);
  if (sprite) {
    for (int k = 0; k < kPairs; ++k) {
      engine::GameObject* slot = Slots()[static_cast<std::size_t>(k)];
      slot->transform().SetLocalScale(slot->transform().localScale() * activity.Scale(k));
      SetSprite(slot, sprite);
      SetFadingState(slot, 1);
    }
  }
  for (int k = 0; k < kPairs; ++k) {
    engine::GameObject* picture = Pictures()[static_cast<std::size_t>(k)];
    // A place of the record's outside the list leaves the picture where it stands.
    const int at = placesFromRecord ? activity.Pos(k) : k;
    const std::optional<float> scale = activity.Scale(k);
    co_await PlaceAndLoad(picture, optionPos, at, activity.Answer(k), scale);
  }
  co_await Load(filledTile, sprite);
  if (sprite) finalBg = sprite;
  co_await OpenForAnswers(activity.instruction, All());
}

void DragToSlots::Place(engine::GameObject& picture, engine::GameObject& slot) {
  const auto pictures = Pictures();
  const auto k = static_cast<std::size_t>(std::find(pictures.begin(), pictures.end(), &picture) -
                                          pictures.begin());
  if (k >= pictures.size()) return;
  placed_[k] = true;
  // With both colliders off, the placed picture cannot start another drag and the slot is no
  // longer found under a release.
  SetColliderState(&slot, false);
  SetColliderState(&picture, false);
  const engine::Vec3 at = slot.transform().position();
  picture.transform().SetPosition({at.x, at.y, at.z - 1});
  SetSprite(&slot, finalBg);
}

engine::Routine DragToSlots::ActivityWin() {
  ShowConfetti({0, 0, 0});
  StopSpeech();
  PlayActivityWinAudio();
  ActivityDoneAudio(currentActivity);
  co_await engine::Seconds(0.25);
  // The fade starts a quarter of a second into the win and gets another quarter before
  // NextActivity, half a second in all.
  SetFadingListState(All(), 0);
  co_await engine::Seconds(0.25);
  NextActivity();
}

void DragToSlots::ClearPlaced() { std::fill(placed_, placed_ + kPairs, false); }

bool DragToSlots::AllPlaced() const {
  return std::all_of(placed_, placed_ + kPairs, [](bool p) { return p; });
}

std::vector<engine::GameObject*> DragToSlots::All() const {
  return {question1, question2, question3, answer1, answer2, answer3};
}

}  // namespace lumora
