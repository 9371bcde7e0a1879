/*
 * Throws a burst of coloured pieces from the object's position and moves them until their life
 * ends. Enabling the component, or calling Show while it is on, refills one list of pieces. Update
 * ages and moves that list and Render turns it into quads, so a new burst replaces the one in
 * flight.
 */
#include "engine/world2d/confetti.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/main/engine.h"

namespace lumora::engine {

namespace {

// The palette of the categories, bright and distinct.
constexpr Color kColours[] = {Color::Rgb255(0xF2, 0x99, 0x4A), Color::Rgb255(0xEB, 0x57, 0x57),
                              Color::Rgb255(0x9B, 0x51, 0xE0), Color::Rgb255(0x2D, 0x9C, 0xDB),
                              Color::Rgb255(0x27, 0xAE, 0x60), Color::Rgb255(0xF2, 0xC9, 0x4C),
                              Color::Rgb255(0x56, 0xCC, 0xF2), Color::Rgb255(0xFF, 0x8F, 0xA3)};
constexpr float kGravity = 2.0f;    // world units per second squared, per unit of spread
constexpr float kDrag = 0.8f;       // share of the sideways speed kept each second
constexpr float kFadeShare = 0.4f;  // the last part of the life in which a piece fades

}  // namespace

void Confetti::Describe(Fields& f) {
  f.Field("count", count)
      .Field("duration", duration)
      .Field("spread", spread)
      .Field("pieceSize", pieceSize)
      .Field("sortingOrder", sortingOrder);
}

void Confetti::Show(Vec3 worldPosition) {
  // The move comes first because Burst reads the position, whether it is called here or through
  // OnEnable.
  transform().SetPosition(worldPosition);
  if (gameObject().activeInHierarchy() && enabled()) {
    Burst();
  } else {
    gameObject().SetActive(true);
  }
}

void Confetti::Hide() {
  gameObject().SetActive(false);
  pieces_.clear();
}

std::size_t Confetti::piecesInFlight() const { return pieces_.size(); }

void Confetti::OnEnable() { Burst(); }

void Confetti::Burst() {
  pieces_.clear();
  const Vec2 origin = transform().position().xy();
  // A negative count gives an empty burst, and a huge one stops at 1000 pieces.
  const int n = std::clamp(count, 0, 1000);
  for (int i = 0; i < n; ++i) {
    const float angle = (60 + random_.Value() * 60) * kDegToRad;  // upwards, fanned out
    // For Value() between 0 and 1, the default spread of 2.5 gives 2 to 4 units a second.
    const float speed = spread * (0.8f + random_.Value() * 0.8f);
    Piece p;
    p.position = origin;
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.angle = random_.Value() * 360;
    p.spin = (random_.Value() - 0.5f) * 360;
    p.color = kColours[static_cast<std::size_t>(random_.Range(std::size(kColours)))];
    pieces_.push_back(p);
  }
}

void Confetti::Update() {
  const float dt = engine().time().deltaTime;
  // Raising to dt makes the drag independent of frame rate: two half-second steps keep 0.8 of the
  // speed, just as one full second does.
  const float keep = std::pow(kDrag, dt);
  for (Piece& p : pieces_) {
    p.age += dt;
    p.velocity.y -= kGravity * spread * dt;
    p.velocity.x *= keep;
    p.position = p.position + p.velocity * dt;
    p.angle += p.spin * dt;
  }
  std::erase_if(pieces_, [this](const Piece& p) { return p.age >= duration; });
}

void Confetti::Render(const View& view, DrawList& list) {
  // With a duration of 2, fading starts at age 1.2 and lasts 0.8 seconds, so alpha is halved at
  // 1.6.
  const float fadeFrom = duration * (1 - kFadeShare);
  for (const Piece& p : pieces_) {
    DrawItem item;
    item.color = p.color;
    if (p.age > fadeFrom)
      item.color.a *= std::max(0.0f, 1 - (p.age - fadeFrom) / (duration * kFadeShare));
    // Positions are already in world space, so moving the object leaves flying pieces on their
    // paths.
    item.quad.center = view.worldToScreen.Apply(p.position);
    item.quad.size = {pieceSize * view.pixelsPerUnit, pieceSize * 0.55f * view.pixelsPerUnit};
    item.quad.angle = p.angle;
    list.items.push_back(std::move(item));
  }
}

}  // namespace lumora::engine
