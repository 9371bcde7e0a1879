#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/activities/spelling/spelling_scenes.h"
#include "app/core/media_speech.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/letters/spot_the_letter_play.h"
#include "tests/support/child.h"
#include "tests/support/played_clips.h"
#include "tests/support/test_engine.h"

namespace lumora::testing {

// Plays a spelling scene by pointer, as a child does, in the whole app or on the fixture host: its
// board, its objects by number, the slot each tile goes to, and the checks every spelling scene
// shares.
class SpellingPlay {
 public:
  SpellingPlay(TestEngine& app, Child& child, std::string scene)
      : app_(app), child_(child), scene_(std::move(scene)) {}

  SpellingBoard* board() {
    engine::Scene* s = app_.scenes().Get(scene_);
    return s ? s->FindFirst<SpellingBoard>() : nullptr;
  }
  std::string At(const std::string& path) const { return scene_ + ":" + path; }
  std::string TilePath(int k) const { return At("Board/Answer" + std::to_string(k)); }
  std::string SlotPath(int k) const { return At("Board/Question" + std::to_string(k)); }
  engine::GameObject* Tile(int k) { return board()->answer[Index(k)]; }
  engine::GameObject* Slot(int k) { return board()->question[Index(k)]; }
  engine::GameObject* Reference(int k) { return board()->reference[Index(k)]; }

  void WaitFor(int index) {
    ASSERT_TRUE(app_.StepUntil(
        [&] { return board() && board()->currentActivity == index && board()->waiting(); }, 15))
        << scene_ << ": word " << index << " never waited";
  }
  const SpellingBoard::Activity& Word() {
    return board()->_activities[static_cast<std::size_t>(board()->currentActivity)];
  }

  // The tiles that can be picked now, in number order.
  std::vector<int> Tiles() {
    std::vector<int> out;
    for (int k = 1; k <= SpellingBoard::kSlots; ++k) {
      if (Tile(k)->activeSelf() && Tile(k)->Get<engine::BoxCollider2D>()->enabled()) {
        out.push_back(k);
      }
    }
    return out;
  }
  // Where tile k goes: the last slot of its repeat list still showing, else its own.
  int Target(int k) {
    const auto& list = Word().repeat[Index(k)];
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      if (Slot(*it)->activeSelf()) return *it;
    }
    return k;
  }
  // A slot on show whose letter is not tile k's, or 0.
  int SlotOfAnotherLetter(int k) {
    for (int j = 1; j <= SpellingBoard::kSlots; ++j) {
      if (Slot(j)->activeSelf() && Word().answer[Index(j)] != Word().answer[Index(k)]) return j;
    }
    return 0;
  }
  bool HasGap() {
    for (int k = 1; k <= Word().wordCount; ++k) {
      if (Word().question[Index(k)].empty()) return true;
    }
    return false;
  }

  void PlaceAll() {
    for (int k : Tiles()) ASSERT_TRUE(child_.Drag(TilePath(k), SlotPath(Target(k))));
  }
  // Presses tile k and carries it over a slot without letting go; LetGo lets go there.
  void HoldOver(int k, int slot) {
    const auto from = app_.ScreenPointOf(*Tile(k));
    const auto to = app_.ScreenPointOf(*Slot(slot));
    ASSERT_TRUE(from && to);
    app_.PointerDown(*from);
    app_.Frame();
    for (int s = 1; s <= 6; ++s) {
      held_ = *from + (*to - *from) * (static_cast<float>(s) / 6.0f);
      app_.PointerMove(held_);
      app_.Frame();
    }
  }
  void LetGo() {
    app_.PointerUp(held_);
    app_.Frame();
  }

  // A tile put back: where it rested, at depth 0 and scale 1.5, pickable.
  void ExpectResting(int k, engine::Vec3 rest) {
    const engine::Vec3 at = Tile(k)->transform().position();
    EXPECT_NEAR(at.x, rest.x, 1e-4);
    EXPECT_NEAR(at.y, rest.y, 1e-4);
    EXPECT_EQ(at.z, 0);
    EXPECT_EQ(Tile(k)->transform().localScale(), (engine::Vec3{1.5f, 1.5f, 1.5f}));
    EXPECT_TRUE(Tile(k)->Get<engine::BoxCollider2D>()->enabled());
  }
  // The row: shown slots 1.25 apart from the centred start at y = -2 (0.5 over a gap), each
  // reference letter one below its slot showing the slot's letter.
  void ExpectRow(bool references) {
    const SpellingBoard::Activity& word = Word();
    float x = -static_cast<float>(word.wordCount / 2) - 0.25f;
    for (int k = 1; k <= SpellingBoard::kSlots; ++k) {
      SCOPED_TRACE(k);
      if (word.question[Index(k)].empty()) {
        x += 0.5f;
        EXPECT_FALSE(Slot(k)->activeSelf());
        continue;
      }
      const engine::Vec3 at = Slot(k)->transform().position();
      EXPECT_NEAR(at.x, x, 1e-4);
      EXPECT_NEAR(at.y, -2, 1e-4);
      EXPECT_EQ(SpriteOf(Slot(k)), word.question[Index(k)]);
      if (references) {
        const engine::Vec3 r = Reference(k)->transform().position();
        EXPECT_NEAR(r.x, x, 1e-4);
        EXPECT_NEAR(r.y, -3, 1e-4);
        EXPECT_EQ(SpriteOf(Reference(k)), word.answer[Index(k)]);
        EXPECT_TRUE(Reference(k)->activeSelf());
      }
      x += 1.25f;
    }
  }

  static std::string SpriteOf(engine::GameObject* go) {
    const auto* renderer = go ? go->Get<engine::SpriteRenderer>() : nullptr;
    return renderer && renderer->sprite ? renderer->sprite->key : "";
  }
  // Every scene class's flags, set as if some earlier run had left them.
  static void SetAllFlags() {
    SpellingsBasicSet1To20::correct.fill(true);
    SpellingsBasicSet21To37::correct.fill(true);
    SpellingsIntermediateSet1To55::correct.fill(true);
    SpellingsAdvancedSet1To19::correct.fill(true);
  }

 private:
  static std::size_t Index(int k) { return static_cast<std::size_t>(k - 1); }

  TestEngine& app_;
  Child& child_;
  std::string scene_;
  engine::Vec2 held_;
};

// The letter clips and the wrong-answer clip, the clips a spelling scene plays as it is used.
inline std::vector<std::string> LetterClipsAndWrong() {
  std::vector<std::string> out{"wrong"};
  for (char c = 'a'; c <= 'z'; ++c) out.push_back(std::string(1, c) + "_pronunciation");
  return out;
}

// Whether the letters' frames have loaded: the app's controller loads them from launch, the
// fixture host as it starts.
template <class App>
bool LetterFramesLoaded(App& app) {
  if constexpr (requires { app.gm(); }) {
    return app.media().alphabetsAnimLoaded;
  } else {
    return app.host().alphabetsAnimLoaded;
  }
}

// One copy-spelling scene: the set played through (its words have repeated letters and a
// two-word name) and its instruction.
struct CopyCase {
  const char* scene;
  int setId;
  const char* instruction;
  bool references;
  int longFirst;   // a set whose first word is "fire truck"
  int shortWords;  // a set of three-letter words
};

inline void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.scene; }

inline const CopyCase kCopies[] = {
    {"SpellingsBasicSet1To20", 317, "Put each letter on its shadow.", false, 320, 301},
    {"SpellingsBasicSet21To37", 335, "Copy the word: drag each letter into its box.", true, 337,
     321},
};

// A copy-spelling set opened from the spellings menu (App = TestApp) or on the fixture host
// (App = FixtureApp), played by pointer.
template <class App>
class CopySpellingOn : public ::testing::TestWithParam<CopyCase> {
 protected:
  void Open(int setId) {
    OpenSetOn(app, child, "Spellings", "CopySpelling", setId);
    play.WaitFor(0);
    ASSERT_TRUE(app.StepUntil([&] { return play.board()->alphabetsPronunciation.done(); }, 10));
    // The letters' frames load in the background from launch; the held-tile look needs them.
    ASSERT_TRUE(app.StepUntil([&] { return LetterFramesLoaded(app); }, 20));
  }

  App app;
  Child child{app};
  SpellingPlay play{app, child, GetParam().scene};
};

// One fill-in scene: its level, a set whose words have a letter in two empty boxes, its
// instruction, and whether the word is said before the child starts.
struct FillCase {
  const char* scene;
  const char* level;
  int setId;
  const char* instruction;
  bool wordFirst;
  int firstLetterSet;  // a set whose words show their first letter
};

inline void PrintTo(const FillCase& c, std::ostream* os) { *os << c.scene; }

inline const FillCase kFills[] = {
    {"SpellingsIntermediateSet1To55", "IncrementalSpelling", 380, "Fill in the missing letters.",
     false, 380},
    {"SpellingsAdvancedSet1To19", "SpellWord", 405, "Listen, then spell the word.", true, 393},
};

// A fill-in set opened from the spellings menu (App = TestApp) or on the fixture host
// (App = FixtureApp), played by pointer.
template <class App>
class FillSpellingOn : public ::testing::TestWithParam<FillCase> {
 protected:
  void Open(int setId) {
    OpenSetOn(app, child, "Spellings", GetParam().level, setId);
    play.WaitFor(0);
    ASSERT_TRUE(app.StepUntil([&] { return play.board()->alphabetsPronunciation.done(); }, 10));
    // The letters' frames load in the background from launch; the held-tile look needs them.
    ASSERT_TRUE(app.StepUntil([&] { return LetterFramesLoaded(app); }, 20));
  }
  // The slots of the word on show that stand filled from the start.
  std::vector<int> Prefilled() {
    std::vector<int> out;
    const auto& w = play.Word();
    for (int k = 1; k <= SpellingBoard::kSlots; ++k) {
      const auto i = static_cast<std::size_t>(k - 1);
      if (!w.question[i].empty() && w.question[i] == w.answer[i]) out.push_back(k);
    }
    return out;
  }

  App app;
  Child child{app};
  SpellingPlay play{app, child, GetParam().scene};
};

}  // namespace lumora::testing
