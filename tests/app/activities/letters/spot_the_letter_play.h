#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/activities/letters/alphabets_basic_set1_to52.h"
#include "engine/core/game_object.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/physics_2d.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/support/child.h"
#include "tests/support/test_engine.h"

namespace lumora::testing {

// Plays the spot-the-letter scene by pointer, as a child does, in the whole app or on the
// fixture host.
class SpotPlay {
 public:
  using Scene = AlphabetsBasicSet1To52;

  SpotPlay(TestEngine& app, Child& child) : app_(app), child_(child) {}

  Scene* c() {
    engine::Scene* s = app_.scenes().Get(Scene::kSceneName);
    return s ? s->FindFirst<Scene>() : nullptr;
  }
  static std::string At(const std::string& path) {
    return std::string(Scene::kSceneName) + ":" + path;
  }
  // Waits until activity `index` waits for answers.
  void WaitFor(int index) {
    ASSERT_TRUE(
        app_.StepUntil([&] { return c() && c()->currentActivity == index && c()->waiting(); }, 10))
        << "activity " << index << " never waited";
  }
  // And until the letter clips are loaded, so letter sounds can be heard.
  void WaitForClips() {
    ASSERT_TRUE(app_.StepUntil([&] { return c() && c()->alphabetsPronunciation.done(); }, 10));
  }
  bool Tap(const std::string& path) { return child_.Tap(At(path)); }
  bool Drag(const std::string& from, const std::string& to) {
    return child_.Drag(At(from), At(to));
  }
  bool DragTo(const std::string& from, engine::Vec3 to) { return child_.DragTo(At(from), to); }
  // A tap on an empty spot of the world.
  void TapWorld(engine::Vec3 at) {
    const auto screen = engine::Physics2D::WorldToScreen(app_.engine(), at);
    ASSERT_TRUE(screen);
    app_.TapScreen(*screen);
  }
  // The right answer of the current activity, given by pointer.
  void AnswerRight() {
    switch (c()->currentActivity) {
      case 0:
        ASSERT_TRUE(Tap("Act1Section/Act1Answer"));
        break;
      case 1:
        ASSERT_TRUE(Tap("Act2Section/Act2Answer"));
        break;
      case 2:
        ASSERT_TRUE(Drag("Act3Section/Act3AnswerBg", "Act3Section/Act3Question"));
        break;
      case 3:
        ASSERT_TRUE(Tap("Act4Section/Act4Answer"));
        break;
      default:
        for (int k : Tiles(true)) ASSERT_TRUE(Tap(Tile(k)));
        break;
    }
  }
  // Plays right answers from the current activity up to the start of activity `index`.
  void PlayUpTo(int index) {
    while (c()->currentActivity < index) {
      const int now = c()->currentActivity;
      WaitFor(now);
      AnswerRight();
      WaitFor(now + 1);
    }
  }
  // Plays the rest of the set with right answers, up to the set's win.
  void PlayToTheEnd() {
    PlayUpTo(4);
    AnswerRight();
    ASSERT_TRUE(app_.StepUntil([&] { return !c() || c()->currentActivity == 5; }, 10));
  }
  // The tiles of mechanic 5 (0-based) that show the letter, or those that do not.
  std::vector<int> Tiles(bool withLetter) {
    std::vector<int> out;
    const auto& a = c()->_activities[4];
    for (int k = 0; k < Scene::kTiles; ++k) {
      if (a.act5quesAns[static_cast<std::size_t>(k)] == withLetter) out.push_back(k);
    }
    return out;
  }
  static std::string Tile(int k) { return "Act5Section/Act5Question" + std::to_string(k + 1); }

 private:
  TestEngine& app_;
  Child& child_;
};

// A spot-the-letter set opened from the alphabets menu (App = TestApp) or on the fixture host
// (App = FixtureApp), played by pointer.
template <class App>
class SpotTheLetterOn : public ::testing::Test {
 protected:
  using Scene = AlphabetsBasicSet1To52;

  explicit SpotTheLetterOn(engine::ScreenSize size = {1920, 1080}) : app(size) {}

  Scene* c() { return play.c(); }
  engine::Vec3 Where(engine::GameObject* go) { return go->transform().position(); }
  const engine::SpritePtr& SpriteOf(engine::GameObject* go) {
    return go->Get<engine::SpriteRenderer>()->sprite;
  }
  bool ColliderOn(engine::GameObject* go) { return go->Get<engine::BoxCollider2D>()->enabled(); }
  void Open(const std::string& level, int setId) {
    OpenSetOn(app, child, "Alphabets", level, setId);
    play.WaitFor(0);
    play.WaitForClips();
  }

  App app;
  Child child{app};
  SpotPlay play{app, child};
};

// The clips among `interesting` that were played, in order.
inline std::vector<std::string> Heard(const std::vector<std::string>& played,
                                      const std::vector<std::string>& interesting) {
  std::vector<std::string> out;
  for (const auto& clip : played) {
    if (std::find(interesting.begin(), interesting.end(), clip) != interesting.end()) {
      out.push_back(clip);
    }
  }
  return out;
}

}  // namespace lumora::testing
