#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/support/child.h"
#include "tests/support/test_engine.h"

namespace lumora::testing {

// The sprite an object shows ("" when none).
inline std::string KeyOf(engine::GameObject* go) {
  auto* r = go ? go->Get<engine::SpriteRenderer>() : nullptr;
  return r && r->sprite ? r->sprite->key : std::string();
}

// How often a text was spoken, and how many spoken texts begin with a start.
template <class App>
long Spoken(App& app, const std::string& text) {
  const auto said = app.voice().texts();
  return std::count(said.begin(), said.end(), text);
}
template <class App>
long SpokenStartingWith(App& app, const std::string& start) {
  const auto said = app.voice().texts();
  return std::count_if(said.begin(), said.end(),
                       [&](const std::string& t) { return t.rfind(start, 0) == 0; });
}

// An animal game played by pointer, in the whole app or on the fixture host (App).
template <class App>
class AnimalGameOn {
 protected:
  // The game of a loaded scene, or nullptr.
  template <class Game>
  Game* GameIn(const std::string& scene) {
    engine::Scene* s = app.scenes().Get(scene);
    return s ? s->template FindFirst<Game>() : nullptr;
  }
  // Waits until the scene's game takes answers, or fails.
  template <class Game>
  void WaitForAnswersIn(const std::string& scene) {
    ASSERT_TRUE(app.StepUntil([&] {
      Game* g = GameIn<Game>(scene);
      return g && g->waiting();
    })) << scene
        << " never took answers";
  }
  // A press and release on an object's place on the screen, whether or not it takes taps.
  void TapAt(engine::GameObject* go) {
    app.TapScreen(*app.ScreenPointOf(*go));
    app.Frame();
  }

  App app;
  Child child{app};
};

}  // namespace lumora::testing
