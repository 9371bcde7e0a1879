#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/activities/letters/alphabets_advanced_set1_to24.h"
#include "app/activities/letters/alphabets_advanced_set25_to40.h"
#include "app/activities/letters/alphabets_intermediate_set1_to32.h"
#include "app/activities/letters/alphabets_intermediate_set33_to44.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/physics_2d.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/lines/line_scene_play.h"
#include "tests/support/child.h"
#include "tests/support/test_engine.h"

namespace lumora::testing {

// The letter scenes' test fixtures, each played in the whole app (App = TestApp) or on the
// fixture host (App = FixtureApp); the spot-the-letter one is in spot_the_letter_play.h.

// An identify-the-letter set opened from the alphabets menu (App = TestApp) or on the fixture
// host (App = FixtureApp), played by pointer.
template <class App>
class IdentifyTheLetterOn : public ::testing::Test {
 protected:
  using Scene = AlphabetsIntermediateSet33To44;

  Scene* c() {
    engine::Scene* s = app.scenes().Get(Scene::kSceneName);
    return s ? s->FindFirst<Scene>() : nullptr;
  }
  static std::string At(const std::string& path) {
    return std::string(Scene::kSceneName) + ":" + path;
  }
  static std::string Bubble(int k) { return At("Option" + std::to_string(k + 1)); }
  void WaitFor(int index) {
    ASSERT_TRUE(
        app.StepUntil([&] { return c() && c()->currentActivity == index && c()->waiting(); }, 10))
        << "activity " << index << " never waited";
  }
  const Scene::Activity& Current() {
    return c()->_activities[static_cast<std::size_t>(c()->currentActivity)];
  }
  // The bubbles of the current activity (0-based) with the letter, or with another letter.
  std::vector<int> Bubbles(bool right) {
    std::vector<int> out;
    for (int k = 0; k < Scene::kBubbles; ++k) {
      const std::string& key = Current().optionAlphabet[static_cast<std::size_t>(k)];
      if (!key.empty() && (key.find(Current().answerAlphabet) != std::string::npos) == right) {
        out.push_back(k);
      }
    }
    return out;
  }
  void Open(const std::string& level, int setId) {
    OpenSetOn(app, child, "Alphabets", level, setId);
    WaitFor(0);
    ASSERT_TRUE(app.StepUntil([&] { return c()->alphabetsPronunciation.done(); }, 10));
  }
  std::string PictureKey() {
    const auto& sprite = c()->question->template Get<engine::SpriteRenderer>()->sprite;
    return sprite ? sprite->key : "";
  }
  // Drags every right bubble of the current activity onto the picture.
  void PlaceAll() {
    for (int k : Bubbles(true)) ASSERT_TRUE(child.Drag(Bubble(k), At("Question")));
  }

  App app;
  Child child{app};
};

// A tap-every-letter set opened from the alphabets menu (App = TestApp) or on the fixture host
// (App = FixtureApp), played by pointer.
template <class App>
class TapEveryLetterOn : public ::testing::Test {
 protected:
  using Scene = AlphabetsAdvancedSet25To40;
  using Strings = std::vector<std::string>;

  // The feedback clips among the clips played.
  static Strings Feedback(const Strings& played) {
    Strings out;
    for (const auto& clip : played) {
      if (clip == "wrong" || clip == "activityWin") out.push_back(clip);
    }
    return out;
  }

  explicit TapEveryLetterOn(engine::ScreenSize size = {1920, 1080}) : app(size) {}

  Scene* c() {
    engine::Scene* s = app.scenes().Get(Scene::kSceneName);
    return s ? s->FindFirst<Scene>() : nullptr;
  }
  static std::string Letter(int k) {
    return std::string(Scene::kSceneName) + ":Option" + std::to_string(k + 1);
  }
  static std::string Text(int k, bool right) {
    return "_Playing:AlphabetsAdvancedSet25To40_Option" + std::to_string(k + 1) +
           (right ? "Correct" : "Wrong");
  }
  void WaitFor(int index) {
    ASSERT_TRUE(
        app.StepUntil([&] { return c() && c()->currentActivity == index && c()->waiting(); }, 10))
        << "activity " << index << " never waited";
  }
  void Open(int setId) {
    OpenSetOn(app, child, "Alphabets", "AlphabetWizard", setId);
    WaitFor(0);
  }
  const AlphabetTapActivity& Current() {
    return c()->_activities[static_cast<std::size_t>(c()->currentActivity)];
  }
  // The letters of the current activity that are right, or the others.
  std::vector<int> Letters(bool right) {
    std::vector<int> out;
    for (int k = 0; k < Scene::kLetters; ++k) {
      if (Current().Answer(k) == right) out.push_back(k);
    }
    return out;
  }
  bool ColliderOn(int k) {
    return c()
        ->options[static_cast<std::size_t>(k)]
        ->template Get<engine::BoxCollider2D>()
        ->enabled();
  }
  std::string BoxKey(int k) {
    const auto& sprite =
        c()->optionBgs[static_cast<std::size_t>(k)]->template Get<engine::SpriteRenderer>()->sprite;
    return sprite ? sprite->key : "";
  }
  void FindAll() {
    for (int k : Letters(true)) ASSERT_TRUE(child.Tap(Letter(k)));
  }

  App app;
  Child child{app};
};

// A letters-within-words set opened from the alphabets menu (App = TestApp) or on the fixture
// host (App = FixtureApp), played by pointer.
template <class App>
class LettersWithinWordsOn : public ::testing::Test {
 protected:
  using Scene = AlphabetsIntermediateSet1To32;

  Scene* c() {
    engine::Scene* s = app.scenes().Get(Scene::kSceneName);
    return s ? s->FindFirst<Scene>() : nullptr;
  }
  static std::string Tile(int k) {
    return std::string(Scene::kSceneName) + ":Question" + std::to_string(k + 1);
  }
  static std::string Text(int k, bool right) {
    return "_Playing:AlphabetsIntermediateSet1To32_Question" + std::to_string(k + 1) +
           (right ? "Correct" : "Wrong");
  }
  // Waits until word `index` takes taps, and then until its row is laid out.
  void WaitFor(int index) {
    ASSERT_TRUE(
        app.StepUntil([&] { return c() && c()->currentActivity == index && c()->waiting(); }, 10))
        << "activity " << index << " never waited";
    app.Step(0.5);
  }
  const Scene::Activity& Current() {
    return c()->_activities[static_cast<std::size_t>(c()->currentActivity)];
  }
  // The tiles of the current word (0-based) that show the letter, or the other letters.
  std::vector<int> Tiles(bool withLetter) {
    std::vector<int> out;
    for (int k = 0; k < Scene::kTiles; ++k) {
      const auto i = static_cast<std::size_t>(k);
      if (!Current().question[i].empty() && Current().questionAns[i] == withLetter)
        out.push_back(k);
    }
    return out;
  }
  void Open(int setId) {
    OpenSetOn(app, child, "Alphabets", "IdentifyWithinWords", setId);
    WaitFor(0);
  }
  bool ColliderOn(int k) {
    return c()
        ->allQuestions[static_cast<std::size_t>(k)]
        ->template Get<engine::BoxCollider2D>()
        ->enabled();
  }
  engine::Vec3 Where(int k) {
    return c()->allQuestions[static_cast<std::size_t>(k)]->transform().position();
  }
  // Finds every letter of the current word by tap.
  void FindAll() {
    for (int k : Tiles(true)) ASSERT_TRUE(child.Tap(Tile(k)));
  }

  App app;
  Child child{app};
};

// A letter-pairs set opened from the alphabets menu (App = TestApp) or on the fixture host
// (App = FixtureApp), its lines drawn by pointer.
template <class App>
class LetterPairsOn : public ::testing::Test {
 protected:
  using Scene = AlphabetsAdvancedSet1To24;
  using Strings = std::vector<std::string>;
  static constexpr engine::Vec3 kNothing{0, -0.2f, 0};  // between the two columns
  static constexpr engine::Vec3 kOrigin{0, 0, 0};

  // The letter sounds and the feedback among the clips played.
  static Strings Heard(const Strings& played) {
    Strings out;
    for (const auto& clip : played) {
      if (clip == "wrong" || clip == "activityWin" || clip.ends_with("_pronunciation")) {
        out.push_back(clip);
      }
    }
    return out;
  }
  static const engine::SpriteRenderer* Sprite(const engine::GameObject* go) {
    return go->Get<engine::SpriteRenderer>();
  }

  explicit LetterPairsOn(engine::ScreenSize size = {1920, 1080}) : app(size) {}

  Scene* c() { return static_cast<Scene*>(play.get()); }
  void Open(int setId) {
    OpenSetOn(app, child, "Alphabets", "AlphabetWizard", setId);
    ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
    ASSERT_TRUE(app.StepUntil([&] { return c()->alphabetsPronunciation.done(); }));
  }
  // The clip a join of pair k says: the answer letter's, small.
  std::string SoundOf(int k) {
    const std::string& key = Sprite(c()->Answer(k))->sprite->key;
    return std::string(1, static_cast<char>(std::tolower(key[0]))) + "_pronunciation";
  }
  bool Shaken(engine::GameObject* go, engine::Vec3 rest) {
    app.Frame();
    return go->transform().position() != rest;
  }
  engine::Vec2 Screen(engine::GameObject* go) { return *app.ScreenPointOf(*go); }
  engine::Vec2 Screen(engine::Vec3 world) {
    return *engine::Physics2D::WorldToScreen(app.engine(), world);
  }

  App app;
  Child child{app};
  LinePlay play{app, child, Scene::kSceneName};
};

}  // namespace lumora::testing
