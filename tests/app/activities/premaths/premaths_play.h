#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/activities/premaths/premaths_scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "tests/support/child.h"
#include "tests/support/played_clips.h"
#include "tests/support/test_engine.h"

namespace lumora::testing {

// A running pre-maths tap scene as a test sees it: its activities, and the names of the
// objects that answer the current one.
class TapSceneProbe {
 public:
  virtual ~TapSceneProbe() = default;
  virtual const char* scene() const = 0;
  virtual ActivityBase* base() = 0;
  virtual int options() const = 0;
  // Whether option k (0-based) of the current activity is a right one.
  virtual bool Right(int k) = 0;
  // Replays "OptionKCorrect" / "OptionKWrong" through the scene's public handler.
  virtual void Replay(const std::string& action) = 0;
  // The scene-path of option k's object ("PreMaths1:Options/Option1").
  virtual std::string Path(int k) const = 0;

  int current() { return base()->currentActivity; }
  int count() { return base()->ActivityCount(); }
  std::vector<int> RightOptions() {
    std::vector<int> out;
    for (int k = 0; k < options(); ++k) {
      if (Right(k)) out.push_back(k);
    }
    return out;
  }
  int WrongOption() {
    for (int k = 0; k < options(); ++k) {
      if (!Right(k)) return k;
    }
    return -1;
  }
  // The text a tap on option k sends.
  std::string Text(int k, bool right) const {
    return std::string("_Playing:") + scene() + "_Option" + std::to_string(k + 1) +
           (right ? "Correct" : "Wrong");
  }
};

template <class T, int kOptions>
class TapProbe : public TapSceneProbe {
 public:
  TapProbe(TestEngine& app, std::string group) : app_(app), group_(std::move(group)) {}

  T* get() {
    engine::Scene* s = app_.scenes().Get(T::kSceneName);
    return s ? s->FindFirst<T>() : nullptr;
  }
  const char* scene() const override { return T::kSceneName; }
  ActivityBase* base() override { return get(); }
  int options() const override { return kOptions; }
  bool Right(int k) override {
    T* s = get();
    return s->_activities[static_cast<std::size_t>(s->currentActivity)].Answer(k);
  }
  std::string Path(int k) const override {
    return std::string(T::kSceneName) + ":" + group_ + "Option" + std::to_string(k + 1);
  }
  void Replay(const std::string& action) override {
    using Handler = void (T::*)();
    static const std::vector<std::pair<std::string, Handler>> handlers = [] {
      std::vector<std::pair<std::string, Handler>> h{
          {"Option1Correct", &T::Option1Correct}, {"Option1Wrong", &T::Option1Wrong},
          {"Option2Correct", &T::Option2Correct}, {"Option2Wrong", &T::Option2Wrong},
          {"Option3Correct", &T::Option3Correct}, {"Option3Wrong", &T::Option3Wrong},
          {"Option4Correct", &T::Option4Correct}, {"Option4Wrong", &T::Option4Wrong}};
      if constexpr (requires { &T::Option6Correct; }) {
        h.insert(h.end(), {{"Option5Correct", &T::Option5Correct},
                           {"Option5Wrong", &T::Option5Wrong},
                           {"Option6Correct", &T::Option6Correct},
                           {"Option6Wrong", &T::Option6Wrong}});
      }
      return h;
    }();
    for (const auto& [name, handler] : handlers) {
      if (name == action) {
        (get()->*handler)();
        return;
      }
    }
    ADD_FAILURE() << "no handler " << action;
  }

 private:
  TestEngine& app_;
  std::string group_;
};

// One tap scene of the pre-maths category: a set of it, the menu level it is opened from, and
// its probe.
struct TapCase {
  const char* scene;
  const char* level;
  int setId;
  std::function<std::unique_ptr<TapSceneProbe>(TestEngine&)> probe;
};

inline void PrintTo(const TapCase& c, std::ostream* os) { *os << c.scene << " set " << c.setId; }

template <class T, int kOptions>
std::function<std::unique_ptr<TapSceneProbe>(TestEngine&)> MakeTapProbe(const char* group = "") {
  return [group](TestEngine& app) { return std::make_unique<TapProbe<T, kOptions>>(app, group); };
}

// A set from the end of each range (the "more" pictures, things and shapes of later sets).
inline const TapCase kTapScenes[] = {
    {"PreMaths1", "PreMathsConcepts", 633, MakeTapProbe<PreMaths1, 2>("Options/")},
    {"PreMaths4", "Colors", 654, MakeTapProbe<PreMaths4, 3>()},
    {"PreMaths6", "Colors", 670, MakeTapProbe<PreMaths6, 6>()},
    {"PreMaths9", "Shapes", 689, MakeTapProbe<PreMaths9, 3>()},
    {"PreMaths11", "Shapes", 700, MakeTapProbe<PreMaths11, 6>()},
};

// The mirroring texts of an activity scene among everything sent ("_State:" texts are the
// shell's), on the whole app or the fixture host.
template <class App>
std::vector<std::string> PlayingTexts(App& app) {
  std::vector<std::string> out;
  for (const std::string& t : app.sent()) {
    if (t.rfind("_Playing:", 0) == 0) out.push_back(t);
  }
  return out;
}

// Opens a set straight from its category menu's controller, as the menu's set button does (for
// tests of one behaviour; the whole-app tests press the buttons), or on the fixture host.
template <class App>
void OpenPreMathsSet(App& app, int setId) {
  app.OpenSet(setId);
}

// Whether the object's shake moved it off its place within a few frames.
inline bool Shook(TestEngine& app, engine::GameObject& object) {
  const engine::Vec3 rest = object.transform().localPosition();
  for (int i = 0; i < 6; ++i) {
    app.Frame();
    const engine::Vec3 at = object.transform().localPosition();
    if (at.x != rest.x || at.y != rest.y) return true;
  }
  return false;
}

// Presses on one object and carries it half-way to another, without letting go; the point it
// is held at.
inline engine::Vec2 HoldHalfway(TestEngine& app, engine::GameObject& piece,
                                engine::GameObject& target) {
  const auto from = app.ScreenPointOf(piece);
  const auto to = app.ScreenPointOf(target);
  EXPECT_TRUE(from && to);
  if (!from || !to) return {};
  const engine::Vec2 half = (*from + *to) * 0.5f;
  app.PointerDown(*from);
  app.Frame();
  app.PointerMove(half);
  app.Frame();
  app.Frame();
  return half;
}

// Waits until the scene's current activity waits for answers.
inline bool WaitForAnswers(TestEngine& app, const std::function<ActivityBase*()>& scene,
                           double seconds = 10) {
  return app.StepUntil([&] { return scene() && scene()->waiting(); }, seconds);
}

}  // namespace lumora::testing
