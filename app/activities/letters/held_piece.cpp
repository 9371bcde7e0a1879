/*
 * Drags one object by fixing its start and its offsets at the pick-up and working out each later
 * position from them, so nothing drifts as moves add up.
 */
#include "app/activities/letters/held_piece.h"

#include "engine/core/game_object.h"
#include "engine/world2d/box_collider_2d.h"

namespace lumora {

namespace {
void SetCollider(engine::GameObject* go, bool on) {
  if (auto* c = go->Get<engine::BoxCollider2D>()) c->SetEnabled(on);
}
}  // namespace

void HeldPiece::PickUp(engine::GameObject& piece, engine::Vec3 pointer,
                       engine::GameObject* follower) {
  piece_ = &piece;
  follower_ = follower;
  start_ = piece.transform().position();
  // A piece at (3, 1) pressed at (2, 1) stores (1, 0), so a pointer at (5, 4) puts it at (6, 4).
  offset_ = {start_.x - pointer.x, start_.y - pointer.y, 0};
  followerOffset_ = follower ? follower->transform().position() - start_ : engine::Vec3{};
}

void HeldPiece::Follow(engine::Vec3 pointer) {
  if (!piece_) return;
  const engine::Vec3 to{pointer.x + offset_.x, pointer.y + offset_.y, 0};
  piece_->transform().SetPosition(to);
  if (follower_) follower_->transform().SetPosition(to + followerOffset_);
  SetCollider(piece_, false);
}

void HeldPiece::PutBack() {
  if (piece_) {
    piece_->transform().SetPosition(start_);
    if (follower_) follower_->transform().SetPosition(start_ + followerOffset_);
    SetCollider(piece_, true);
  }
  // Comes last, since it clears the pointers used above; start_ keeps its value.
  LetGo();
}

void HeldPiece::LetGo() {
  piece_ = nullptr;
  follower_ = nullptr;
}

}  // namespace lumora
