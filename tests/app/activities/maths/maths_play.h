#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/activities/maths/maths_choice_scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/support/test_app.h"

namespace lumora::testing {

// The running maths option choice of a scene, read as a test needs it.
class MathsProbe {
 public:
  MathsProbe(TestApp& app, std::string scene) : app_(app), scene_(std::move(scene)) {}

  MathsChoice* get() {
    engine::Scene* s = app_.scenes().Get(scene_);
    return s ? s->FindFirst<MathsChoice>() : nullptr;
  }
  const std::string& scene() const { return scene_; }
  bool waiting() {
    MathsChoice* c = get();
    return c && c->waiting();
  }
  const MathsChoice::Activity& activity() {
    return get()->_activities[static_cast<std::size_t>(get()->currentActivity)];
  }
  engine::GameObject* object(const std::string& name) { return app_.Find(scene_ + ":" + name); }
  engine::SpriteRenderer* renderer(const std::string& name) {
    engine::GameObject* go = object(name);
    return go ? go->Get<engine::SpriteRenderer>() : nullptr;
  }
  std::string spriteKey(const std::string& name) {
    auto* r = renderer(name);
    return r && r->sprite ? r->sprite->key : "";
  }
  // Option k (1-3) of the current activity is right.
  int rightOption() {
    for (int k = 0; k < 3; ++k) {
      if (activity().Answer(k)) return k + 1;
    }
    return 0;
  }
  int wrongOption() {
    for (int k = 0; k < 3; ++k) {
      if (!activity().Answer(k)) return k + 1;
    }
    return 0;
  }
  // The text a tap on option k sends.
  std::string Text(int k, bool right) const {
    return "_Playing:" + scene_ + "_Option" + std::to_string(k) + (right ? "Correct" : "Wrong");
  }

 private:
  TestApp& app_;
  std::string scene_;
};

// Replays an answer on option k (1-3) through its mirror handler, as the receiver does.
inline void ReplayOption(MathsChoice& c, int k, bool right) {
  using Handler = void (MathsChoice::*)();
  static constexpr Handler kRight[] = {&MathsChoice::Option1Correct, &MathsChoice::Option2Correct,
                                       &MathsChoice::Option3Correct};
  static constexpr Handler kWrong[] = {&MathsChoice::Option1Wrong, &MathsChoice::Option2Wrong,
                                       &MathsChoice::Option3Wrong};
  (c.*(right ? kRight : kWrong)[k - 1])();
}

// The mirroring texts of the answers among everything sent.
inline std::vector<std::string> PlayingTexts(const std::vector<std::string>& sent) {
  std::vector<std::string> out;
  for (const std::string& t : sent) {
    if (t.rfind("_Playing:", 0) == 0) out.push_back(t);
  }
  return out;
}

}  // namespace lumora::testing
