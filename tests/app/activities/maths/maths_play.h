#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/activities/maths/maths_choice_scenes.h"
#include "app/activities/maths/maths_line_scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/support/test_engine.h"

namespace lumora::testing {

// The running maths option choice of a scene, read as a test needs it.
class MathsProbe {
 public:
  MathsProbe(TestEngine& app, std::string scene) : app_(app), scene_(std::move(scene)) {}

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
  TestEngine& app_;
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

// The shows of the option-choice programs.
enum class Program { kResult, kResultCounting, kResultCountingAnswer, kMissing, kMissingCounting };

// One option-choice scene: a set of it, the row of the maths menu it is opened from, and its
// show.
struct SceneCase {
  const char* scene;
  int setId;
  const char* level;  // the row of the maths menu
  Program program;
  bool tinted;  // given operands black, the blank light blue
};

inline void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.scene << " set " << c.setId; }

// One set of each scene, from the start, the middle or the end of its fifteen.
inline const SceneCase kChoiceScenes[] = {
    {"MathsAddition1", 901, "AdditionUsingObjects", Program::kResult, false},
    {"MathsSubtraction1", 968, "SubtractionUsingObjects", Program::kResult, false},
    {"MathsAddition2", 930, "AdditionUsingObjects", Program::kMissing, false},
    {"MathsSubtraction2", 976, "SubtractionUsingObjects", Program::kMissing, false},
    {"MathsAddition3", 938, "AdditionUsingObjects", Program::kResultCounting, false},
    {"MathsSubtraction3", 1005, "SubtractionUsingObjects", Program::kResultCounting, false},
    {"MathsAddition5", 1021, "AdditionSingleDigit", Program::kResultCountingAnswer, false},
    {"MathsSubtraction5", 1074, "SubtractionSingleDigit", Program::kResultCountingAnswer, false},
    {"MathsAddition6", 1050, "AdditionSingleDigit", Program::kMissingCounting, true},
    {"MathsSubtraction6", 1081, "SubtractionSingleDigit", Program::kMissingCounting, true},
    {"MathsAddition8", 1118, "AdditionDoubleDigits", Program::kResult, false},
    {"MathsSubtraction8", 1170, "SubtractionDoubleDigits", Program::kResult, false},
    {"MathsAddition9", 1126, "AdditionDoubleDigits", Program::kMissing, true},
    {"MathsSubtraction9", 1178, "SubtractionDoubleDigits", Program::kMissing, true},
};

// One line scene of the maths menu.
struct LinesCase {
  const char* scene;
  const char* level;  // the row of the maths menu
  int first;          // the first of the scene's fifteen set IDs
  const char* sign;
  engine::Vec3 confetti;
};

inline void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.scene; }

inline const LinesCase kLinesScenes[] = {
    {"MathsAddition4", "AdditionUsingObjects", 946, "sign_plus", {0, 0, 0}},
    {"MathsSubtraction4", "SubtractionUsingObjects", 1006, "sign_minus", {0, 0, 0}},
    {"MathsAddition7", "AdditionSingleDigit", 1051, "sign_plus", {0, -2, 1}},
    {"MathsSubtraction7", "SubtractionSingleDigit", 1096, "sign_minus", {0, 0, 0}},
    {"MathsAddition10", "AdditionDoubleDigits", 1141, "sign_plus", {0, 0, 0}},
    {"MathsSubtraction10", "SubtractionDoubleDigits", 1186, "sign_minus", {0, 0, 0}},
};

// The board's pictures of a running scene, by their paths.
class Board {
 public:
  Board(TestEngine& app, std::string scene) : app_(app), scene_(std::move(scene)) {}
  engine::GameObject* Object(const std::string& path) const {
    return app_.Find(scene_ + ":" + path);
  }
  engine::SpriteRenderer* Renderer(const std::string& path) const {
    engine::GameObject* go = Object(path);
    return go ? go->Get<engine::SpriteRenderer>() : nullptr;
  }
  std::string Key(const std::string& path) const {
    auto* r = Renderer(path);
    return r && r->sprite ? r->sprite->key : "";
  }
  float Alpha(const std::string& path) const { return Renderer(path)->color.a; }

 private:
  TestEngine& app_;
  std::string scene_;
};

}  // namespace lumora::testing
