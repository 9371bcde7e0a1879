#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "app/activities/letters/alphabets_advanced_set1_to24.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/lines/line_play.h"

namespace lumora {
namespace {

using Scene = AlphabetsAdvancedSet1To24;
using Strings = std::vector<std::string>;
using testing::LinePlay;
constexpr engine::Color kDotDone{0.0f, 0.4901961f, 1.0f, 1.0f};
constexpr engine::Vec3 kNothing{0, -0.2f, 0};  // between the two columns
constexpr engine::Vec3 kOrigin{0, 0, 0};

// The letter sounds and the feedback among the clips played.
Strings Heard(const Strings& played) {
  Strings out;
  for (const auto& clip : played) {
    if (clip == "wrong" || clip == "activityWin" || clip.ends_with("_pronunciation")) {
      out.push_back(clip);
    }
  }
  return out;
}

const engine::SpriteRenderer* Sprite(const engine::GameObject* go) {
  return go->Get<engine::SpriteRenderer>();
}

class LetterPairs : public ::testing::Test {
 protected:
  explicit LetterPairs(engine::ScreenSize size = {1920, 1080}) : app(size) {}

  Scene* c() { return static_cast<Scene*>(play.get()); }
  void Open(int setId) {
    child.OpenSetFromHome("Alphabets", "AlphabetWizard", setId);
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

  testing::TestApp app;
  testing::Child child{app};
  LinePlay play{app, child, Scene::kSceneName};
};

// Capitals to their small letters: lines from either end, wrong releases among them, the
// answer letter said at each join, the instruction said once, nothing sent, the set recorded.
TEST_F(LetterPairs, ASetPlaysThroughWithLinesBothWaysAndWrongReleasesAmongThem) {
  Open(103);
  ASSERT_EQ(c()->ActivityCount(), 5);
  app.ClearSent();
  const auto clipsBefore = app.playedClips().size();
  Strings heard;
  for (int i = 0; i < 5; ++i) {
    ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
    if (i == 0) {
      // Onto a letter of another pair: that letter shakes, the wrong sound, no line stays.
      engine::GameObject* other = c()->Answer(1);
      const engine::Vec3 rest = other->transform().position();
      ASSERT_TRUE(child.Drag(play.QuestionOf(0), play.AnswerOf(1)));
      EXPECT_TRUE(Shaken(other, rest));
      EXPECT_EQ(c()->Point(0, 1), kOrigin);
      heard.push_back("wrong");
      app.Step(0.6);
      // Pressed and let go on the same letter: wrong too.
      ASSERT_TRUE(child.Tap(play.AnswerOf(2)));
      heard.push_back("wrong");
      // Over nothing: the line goes, silently.
      ASSERT_TRUE(child.DragTo(play.QuestionOf(3), kNothing));
      EXPECT_FALSE(c()->Finished(3));
      EXPECT_EQ(c()->Point(3, 1), kOrigin);
      app.Step(0.6);
    }
    for (int k = 0; k < Scene::kPairs; ++k) {
      if (i == 1 && k == 2) {  // a look at a line being drawn, two pairs joined
        app.PointerDown(Screen(c()->Answer(k)));
        app.Frame();
        app.PointerMove(Screen(kNothing));
        app.Step(0.3);
        ASSERT_TRUE(c()->Drawing(k));
        EXPECT_TRUE(app.DrawFrame());
        app.PointerUp(Screen(c()->Question(k)));
        app.Frame();
      } else {
        ASSERT_NO_FATAL_FAILURE(play.Join(k, k % 2 == 1));
      }
      heard.push_back(SoundOf(k));
      if (k < Scene::kPairs - 1) {
        EXPECT_TRUE(c()->Finished(k)) << i << " " << k;
      }
      // A joined pair's letters take no more presses: a drag between them is a drag over
      // nothing, and the green line stays.
      if (i == 0 && k == 0) {
        const engine::Vec3 end = c()->Point(0, 1);
        ASSERT_TRUE(child.DragTo(play.QuestionOf(0), c()->Answer(0)->transform().position()));
        EXPECT_TRUE(c()->Finished(0));
        EXPECT_EQ(c()->Point(0, 1), end);
      }
    }
    if (i == 4) {
      app.Step(0.5);
      EXPECT_TRUE(app.DrawFrame());
    }
  }
  ASSERT_TRUE(app.StepUntil([&] { return c()->currentActivity == 5; }, 5));
  const Strings played = app.playedClips();
  EXPECT_EQ(Heard(Strings(played.begin() + static_cast<long>(clipsBefore), played.end())), heard);
  // The five activities share one instruction: said once, at the first.
  EXPECT_EQ(app.voice().texts(), Strings{c()->_activities[0].instruction});
  EXPECT_TRUE(app.sent().empty());
  for (auto* dot : c()->indexCounter) EXPECT_EQ(Sprite(dot)->color, kDotDone);
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(Scene::kSceneName); }, 6));
  EXPECT_EQ(app.gm().doneSetIds, std::vector<int>{103});
  EXPECT_TRUE(app.PanelOn("CategoryAlphabetsPanel"));
}

// The show: boxes only in the columns the record names, every letter in the record's colour,
// the colliders on only once the flags are clear, so a line joined at once counts.
TEST_F(LetterPairs, TheShowBoxesAndTintsAsTheRecordSaysAndALineJoinedAtOnceCounts) {
  Open(97);
  c()->_activities[1].isAnswerBg = false;
  c()->_activities[1].color = 3;
  for (int k = 0; k < Scene::kPairs; ++k) play.Join(k, false);
  ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
  const double open = app.now();
  play.Join(0, true);
  ASSERT_LT(app.now() - open, 0.25);  // inside the show's last wait
  app.Step(0.6);
  EXPECT_TRUE(c()->Finished(0));
  const engine::Color tint = c()->optionColors[3];
  for (int k = 0; k < Scene::kPairs; ++k) {
    for (engine::GameObject* letter : {c()->Question(k), c()->Answer(k)}) {
      const engine::Color col = Sprite(letter)->color;
      EXPECT_EQ((engine::Color{col.r, col.g, col.b, 1}), (engine::Color{tint.r, tint.g, tint.b, 1}));
    }
    // Question boxes faded in with the box picture; the answer boxes faded out with the win.
    const auto* qBox = Sprite(c()->items[static_cast<std::size_t>(2 * k)]);
    const auto* aBox = Sprite(c()->items[static_cast<std::size_t>(8 + 2 * k)]);
    EXPECT_EQ(qBox->sprite->key, "tile_white");
    EXPECT_GT(qBox->color.a, 0.9f);
    EXPECT_LT(aBox->color.a, 0.1f);
  }
  for (int k = 1; k < Scene::kPairs; ++k) play.Join(k, false);
  ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
  EXPECT_EQ(c()->currentActivity, 2);
}

// Let go on the partner with no movement: no line, and the drawing stops, so a later press
// on nothing draws no stale line.
TEST_F(LetterPairs, AZeroLengthDropOnThePartnerJoinsNothingAndStopsDrawing) {
  Open(98);
  const int k = 2;
  app.PointerDown(Screen(c()->Question(k)));
  app.Frame();
  app.PointerUp(Screen(c()->Answer(k)));
  app.Frame();
  EXPECT_FALSE(c()->Finished(k));
  EXPECT_FALSE(c()->Drawing(k));
  const engine::Vec3 end = c()->Point(k, 1);
  app.PointerDown(Screen(kNothing));
  app.Frame();
  app.PointerMove(Screen(engine::Vec3{1, 1, 0}));
  app.Frame();
  EXPECT_EQ(c()->Point(k, 1), end);  // the line's end did not follow the pointer
  app.PointerUp(Screen(engine::Vec3{1, 1, 0}));
  app.Frame();
}

// A set ID outside the scene's range plays its first list; the range's ends play their own.
TEST(LetterPairSets, EachSetIdPlaysItsListAndAnOtherOneTheFirst) {
  struct Case {
    int setId;
    std::size_t list;
  };
  for (const Case& s : {Case{97, 0}, Case{120, 23}, Case{999, 0}}) {
    SCOPED_TRACE(s.setId);
    testing::TestApp app;
    testing::Child child(app);
    child.ReachHome();
    app.gm().setNumber = s.setId;
    app.scenes().LoadAdditive(Scene::kSceneName);
    LinePlay play(app, child, Scene::kSceneName);
    ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
    auto* c = static_cast<Scene*>(play.get());
    ASSERT_EQ(c->ActivityCount(), 5);
    EXPECT_EQ(c->_activities[4].keys, c->sets.lists[s.list][4].keys);
  }
}

// On a 4:3 screen both columns are drawn in by the resolution factor, and each box lies under
// its letter wherever the shuffle put it; the set still plays.
class LetterPairsOnAFourByThreeScreen : public LetterPairs {
 protected:
  LetterPairsOnAFourByThreeScreen() : LetterPairs({1440, 1080}) {}
};

TEST_F(LetterPairsOnAFourByThreeScreen, BothColumnsScaleAndEveryBoxLiesUnderItsLetter) {
  Open(110);
  for (int i = 0; i < 2; ++i) {
    for (int k = 0; k < Scene::kPairs; ++k) {
      for (int column = 0; column < 2; ++column) {
        const auto item = static_cast<std::size_t>(column * 8 + 2 * k);
        const engine::Vec3 box = c()->items[item]->transform().position();
        const engine::Vec3 letter = c()->items[item + 1]->transform().position();
        EXPECT_NEAR(std::abs(letter.x), 5.2f * 0.75f, 1e-3) << i << " " << k;
        EXPECT_EQ(box.x, letter.x);
        EXPECT_EQ(box.y, letter.y);
        EXPECT_GT(box.z, letter.z);  // behind it
      }
    }
    for (int k = 0; k < Scene::kPairs; ++k) play.Join(k, k % 2 == 0);
    ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
  }
  EXPECT_EQ(c()->currentActivity, 2);
}

}  // namespace
}  // namespace lumora
