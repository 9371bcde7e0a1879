/*
 * Carries one piece at a time from press to release and turns that release into an answer,
 * wrong-drop feedback or nothing. Step drives it: a press leads to PickUp, held frames to Follow,
 * and a release to Release or, with no piece held, JudgeWithNothingHeld. held_ says whether a drag
 * is running, while heldName_ is what the drop rules compare and may outlive it. Judged releases
 * over an object go through the round's Answer, whose callback does the placing or gives the
 * feedback.
 */
#include "app/activities/drag/drag_gesture.h"

#include <algorithm>

#include "app/activities/common/activity_round.h"
#include "app/activities/common/parent_set.h"
#include "engine/core/game_object.h"
#include "engine/main/engine.h"
#include "engine/world2d/world_pointer.h"

namespace lumora {

namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

DragGesture::DragGesture(ParentSet& scene, ActivityRound& round) : scene_(scene), round_(round) {
  round_.sendsTexts = false;
}

void DragGesture::Step() {
  if (settings.inputGuard && !settings.inputGuard()) return;
  const auto& pointer = scene_.engine().service<engine::WorldPointer>();
  const engine::Scene& scene = scene_.gameObject().scene();
  const auto world = pointer.worldPosition();
  if (pointer.dragBegan() && world) {
    engine::GameObject* pressed = pointer.dragObject();
    if (&pressed->scene() == &scene && CanPick(pressed->name())) PickUp(*pressed, *world);
  }
  if (held_ && pointer.held() && world) Follow(*world);
  if (pointer.released()) {
    engine::GameObject* hit = pointer.OverIn(scene);
    if (held_) {
      Release(hit);
    } else {
      JudgeWithNothingHeld(hit);
    }
  }
}

void DragGesture::Reset() {
  // Clears the name even under keepNameAfterDrop, unlike LetGo. The piece is neither moved nor
  // given its collider back here; that is left to the caller.
  held_ = nullptr;
  follower_ = nullptr;
  heldName_.clear();
}

bool DragGesture::CanPick(const std::string& name) const {
  if (Contains(settings.excluded, name)) return false;
  return settings.pickable.empty() || Contains(settings.pickable, name);
}

void DragGesture::PickUp(engine::GameObject& piece, engine::Vec3 pointer) {
  // A piece still held from a drag whose release went unseen (input was closed) goes home
  // first, so it is never left behind without its collider.
  if (held_) PutBack();
  held_ = &piece;
  heldName_ = piece.name();
  const engine::Vec3 at = piece.transform().position();
  pickedAt_ = at;
  // Keeps the grabbed point under the pointer: a piece at (2, 1) pressed at (2.5, 1.25) gives the
  // offset (0.5, 0.25), so a pointer at (4, 3) later puts it at (3.5, 2.75) instead of centring it
  // there.
  offset_ = {pointer.x - at.x, pointer.y - at.y, 0};
  follower_ = settings.follower ? settings.follower(piece) : nullptr;
  if (follower_) followerOffset_ = follower_->transform().position() - at;
  if (hooks.pickedUp) hooks.pickedUp(piece);
}

void DragGesture::Follow(engine::Vec3 pointer) {
  MoveTo({pointer.x - offset_.x, pointer.y - offset_.y, 0});
  scene_.SetColliderState(held_, false);
  if (settings.heldScale) held_->transform().SetLocalScale(*settings.heldScale);
}

void DragGesture::Release(engine::GameObject* hit) {
  engine::GameObject* piece = held_;
  if (!hit) {
    Wrong(settings.nothing, piece, nullptr);
    PutBack();
    return;
  }
  if (Right(piece, *hit)) {
    // The callback captures locals by reference, so it is valid only during this call. LetGo runs
    // before the hook, which therefore sees held() as nullptr and gets the piece as an argument.
    const bool taken = round_.Answer(ActivityRound::Origin::kLocal, true, hit, "", [&] {
      LetGo();
      if (hooks.rightDrop) hooks.rightDrop(piece, *hit);
    });
    if (!taken) {
      if (hooks.wrongDrop) hooks.wrongDrop(piece, hit);
      PutBack();
    }
    return;
  }
  Wrong(IsTarget(hit->name()) ? settings.wrongTarget : settings.otherObject, piece, hit);
  PutBack();
}

void DragGesture::JudgeWithNothingHeld(engine::GameObject* hit) {
  switch (settings.nothingHeld) {
    case NothingHeld::kIgnore:
      return;
    case NothingHeld::kSoundOnHit:
      if (hit) Wrong(Feedback::kSound, nullptr, hit);
      return;
    case NothingHeld::kSoundOffTarget:
      if (hit && (heldName_.empty() || !IsTarget(hit->name()))) {
        Wrong(Feedback::kSound, nullptr, hit);
      }
      return;
    // A name is left to judge only with keepNameAfterDrop. With the rule ("A", "B") and "A" kept,
    // a later release over "B" is right again, and rightDrop gets a nullptr piece.
    case NothingHeld::kJudge:
      break;
  }
  if (!hit) {
    Wrong(settings.nothing, nullptr, nullptr);
  } else if (Right(nullptr, *hit)) {
    round_.Answer(ActivityRound::Origin::kLocal, true, hit, "", [&] {
      LetGo();
      if (hooks.rightDrop) hooks.rightDrop(nullptr, *hit);
    });
  } else {
    Wrong(IsTarget(hit->name()) ? settings.wrongTarget : settings.otherObject, nullptr, hit);
  }
}

bool DragGesture::Right(engine::GameObject* piece, engine::GameObject& hit) const {
  if (settings.dropTest) return settings.dropTest(heldName_, piece, hit);
  return std::any_of(settings.rightDrops.begin(), settings.rightDrops.end(),
                     [&](const auto& d) { return d.first == heldName_ && d.second == hit.name(); });
}

bool DragGesture::IsTarget(const std::string& name) const {
  if (!settings.targets.empty()) return Contains(settings.targets, name);
  // A scene with a dropTest but neither targets nor rightDrops matches nothing here, so its wrong
  // drops over objects get the otherObject feedback.
  return std::any_of(settings.rightDrops.begin(), settings.rightDrops.end(),
                     [&](const auto& d) { return d.second == name; });
}

void DragGesture::Wrong(Feedback feedback, engine::GameObject* piece, engine::GameObject* hit) {
  // Over an object the release is an answer and waits for the round; over nothing it is not.
  if (hit) {
    round_.Answer(ActivityRound::Origin::kLocal, false, hit, "", [&] { Give(feedback, hit); });
  } else if (!scene_.leaving()) {
    Give(feedback, nullptr);
  }
  // Runs even when the round refuses the answer or the scene is leaving. Coming from Release,
  // held_ is still set here, because PutBack follows.
  if (hooks.wrongDrop) hooks.wrongDrop(piece, hit);
}

void DragGesture::Give(Feedback feedback, engine::GameObject* hit) {
  engine::GameObject* shaken = settings.shaken ? settings.shaken : hit;
  switch (feedback) {
    case Feedback::kNone:
      break;
    case Feedback::kSound:
      scene_.PlayWrongAudio();
      break;
    case Feedback::kShake:
      scene_.ShakeThis(shaken);
      break;
    case Feedback::kSoundThenShake:
      scene_.PlayWrongAudio();
      scene_.ShakeThis(shaken);
      break;
    case Feedback::kShakeThenSound:
      scene_.ShakeThis(shaken);
      scene_.PlayWrongAudio();
      break;
  }
}

void DragGesture::MoveTo(engine::Vec3 at) {
  held_->transform().SetPosition(at);
  if (follower_) follower_->transform().SetPosition(at + followerOffset_);
}

void DragGesture::PutBack() {
  engine::GameObject* piece = held_;
  // MoveTo works on held_ and follower_, so it must come before LetGo; the local pointer then
  // serves the collider and the scale. A piece picked up at depth -2 lands at 0, or at -2 with
  // returnsToItsDepth.
  MoveTo(settings.returnsToItsDepth ? pickedAt_ : engine::Vec3{pickedAt_.x, pickedAt_.y, 0});
  LetGo();
  scene_.SetColliderState(piece, true);
  if (settings.returnScale) piece->transform().SetLocalScale(*settings.returnScale);
}

void DragGesture::LetGo() {
  held_ = nullptr;
  follower_ = nullptr;
  if (!settings.keepNameAfterDrop) heldName_.clear();
}

}  // namespace lumora
