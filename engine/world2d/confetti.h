#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/random.h"
#include "engine/world2d/world_graphic.h"

namespace lumora::engine {

// A gentle burst of paper confetti: each time its object comes on (or Show is called), count
// pieces rise from its position, drift and fall for duration seconds, fading out at the end.
class Confetti : public WorldGraphic {
 public:
  int32_t count = 60;       // pieces a burst
  float duration = 2;       // seconds
  float spread = 2.5f;      // how far the pieces fly, in world units
  float pieceSize = 0.18f;  // world units

  // count, duration, spread, pieceSize, sortingOrder
  void Describe(Fields& f) override;
  void Render(const View& view, DrawList& list) override;

  // Moves the object to a world position and starts a burst there (switching it on).
  void Show(Vec3 worldPosition);
  // Switches the object off.
  void Hide();
  // Pieces in the air now.
  std::size_t piecesInFlight() const;
  // The generator of the pieces' paths (tests seed it).
  Random& random() { return random_; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  struct Piece {
    Vec2 position;  // world
    Vec2 velocity;
    float angle;  // degrees
    float spin;   // degrees a second
    Color color;
    float age = 0;
  };
  void Burst();

  std::vector<Piece> pieces_;
  Random random_;
};

}  // namespace lumora::engine
