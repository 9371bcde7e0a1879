#pragma once

#include <string>

#include "engine/core/math.h"

namespace lumora::engine {
class GameObject;
}

namespace lumora {

// Carrying one piece by the pointer, for the letter scenes that have the child drag bubbles:
// picked up with its offset from the finger, following it at depth 0 with its collider off (so
// the release finds what lies beneath), and put back where it was picked up with its collider
// on. It stands in for the shared drag gesture until that is part of the program, behind the
// same few steps, so the scenes keep their own drop rules.
class HeldPiece {
 public:
  // Picks a piece up at the pointer's world position; `follower` (optional) moves with it,
  // keeping its offset from the piece.
  void PickUp(engine::GameObject& piece, engine::Vec3 pointer,
              engine::GameObject* follower = nullptr);
  // Moves the piece (and its follower) with the pointer.
  void Follow(engine::Vec3 pointer);
  // The piece goes back where it was picked up, its collider on; nothing is held afterwards.
  void PutBack();
  // The piece stays where it is (placed, or leaving with its activity); nothing is held.
  void LetGo();

  engine::GameObject* piece() const { return piece_; }
  // Where the piece was picked up.
  engine::Vec3 start() const { return start_; }

 private:
  engine::GameObject* piece_ = nullptr;
  engine::GameObject* follower_ = nullptr;
  engine::Vec3 start_;
  engine::Vec3 offset_;          // piece minus pointer at the pick-up
  engine::Vec3 followerOffset_;  // follower minus piece
};

}  // namespace lumora
