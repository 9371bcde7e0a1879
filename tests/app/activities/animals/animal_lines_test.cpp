#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/activities/animals/animal_line_scenes.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/world2d/physics_2d.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/animals/animal_map_game.h"
#include "tests/app/activities/lines/line_play.h"

namespace lumora {
namespace {

using testing::Child;
using testing::LinePlay;

const std::string kMap = "Main:Canvas/LevelPanel";

struct LineGame {
  const char* scene;
  int number;           // the game's Animals number, as its map button names it
  bool finals;          // the question shows a final picture once joined
  const char* praise;   // how the spoken praise begins ("": the praise clip instead)
  bool linesStayGreen;  // the green line stays through the win
};

const LineGame kGames[] = {
    {"AnimalsBasicSet1To5", 4, true, "You found the ", false},
    {"AnimalsBasicSet11To15", 12, true, "Yum! The ", true},
    {"AnimalsBasicSet6To10", 9, true, "", true},
    {"AnimalsBasicSet48To50", 50, true, "", true},
    {"AnimalsIntermediateSet16To18", 71, false, "", true},
};

long SpokenStartingWith(testing::TestApp& app, const std::string& start) {
  const auto said = app.voice().texts();
  return std::count_if(said.begin(), said.end(),
                       [&](const std::string& t) { return t.rfind(start, 0) == 0; });
}

class AnimalLines : public testing::AnimalMapGame, public ::testing::TestWithParam<LineGame> {
 protected:
  static bool Collapsed(const LineMatcher& m, int k) {
    return m.Point(k, 0) == engine::Vec3{0, 0, 0} && m.Point(k, 1) == engine::Vec3{0, 0, 0};
  }
  static std::string KeyOf(engine::GameObject* go) {
    auto* r = go->Get<engine::SpriteRenderer>();
    return r && r->sprite ? r->sprite->key : std::string();
  }
  engine::Vec2 Screen(engine::Vec3 world) {
    return *engine::Physics2D::WorldToScreen(app.engine(), world);
  }
};

// From the level map, one game: a tap, a wrong release and a release on nothing, then lines
// drawn both ways; the praise, the gate closed through the win, the dots, the set's win with
// nothing recorded and nothing sent, and the map again.
TEST_P(AnimalLines, AGameFromTheMapPlaysThroughAndReturnsToTheMap) {
  const LineGame& g = GetParam();
  OpenFromMap(g.number);
  LinePlay play(app, child, g.scene);
  play.WaitForAnswers();
  LineMatcher& m = play.m();
  ASSERT_GT(m.ActivityCount(), 1);
  ASSERT_GE(m.indexCounter.size(), static_cast<std::size_t>(m.ActivityCount()));
  EXPECT_EQ(app.gm().setNumber, g.number);
  const int n = m.lineCount();
  const long wrong = app.timesPlayed("wrong");

  // A tap on a picture: wrong, and the line collapses.
  ASSERT_TRUE(child.Tap(play.AnswerOf(0)));
  EXPECT_EQ(app.timesPlayed("wrong"), wrong + 1);
  EXPECT_TRUE(Collapsed(m, 0));
  EXPECT_FALSE(m.Drawing(0));
  // A release on a wrong picture: the distractor, or another pair's answer.
  const std::string other = n > 1 ? play.AnswerOf(1) : std::string(g.scene) + ":Option2";
  ASSERT_TRUE(child.Drag(play.QuestionOf(0), other));
  EXPECT_EQ(app.timesPlayed("wrong"), wrong + 2);
  EXPECT_TRUE(Collapsed(m, 0));
  // A release on nothing: silent, collapsed.
  ASSERT_TRUE(child.DragTo(play.QuestionOf(0), {0, 3.0f, 0}));
  EXPECT_EQ(app.timesPlayed("wrong"), wrong + 2);
  EXPECT_TRUE(Collapsed(m, 0));
  for (int k = 0; k < n; ++k) EXPECT_FALSE(m.Finished(k));

  // The first line from its answer, half drawn for a look; the rest both ways.
  const auto from = app.ScreenPointOf(*m.Answer(0));
  const auto to = app.ScreenPointOf(*m.Question(0));
  app.PointerDown(*from);
  app.Frame();
  app.PointerMove((*from + *to) * 0.5f);
  app.Frame();
  EXPECT_TRUE(m.Drawing(0));
  EXPECT_TRUE(app.DrawFrame());
  app.PointerUp(*to);
  app.Frame();
  EXPECT_TRUE(m.Finished(0));
  // The question shows its final picture: the animal over its shadow, or the animal with its
  // food or home.
  if (g.finals) {
    EXPECT_EQ(KeyOf(m.Question(0)).find("animal_shadow_"), std::string::npos);
  }
  if (g.finals && n > 1) {
    EXPECT_EQ(KeyOf(m.Question(0)).rfind("animal_", 0), 0u) << KeyOf(m.Question(0));
  }
  for (int k = 1; k < n; ++k) play.Join(k, k % 2 == 1);
  EXPECT_GE(app.timesPlayed("activityWin"), 1);
  if (*g.praise) {
    EXPECT_EQ(SpokenStartingWith(app, g.praise), 1);
    EXPECT_EQ(app.timesPlayed("nice6"), 0);
  } else {
    EXPECT_EQ(app.timesPlayed("nice6"), 1);
  }
  // The gate stays closed through the win: a swipe over nothing leaves the green lines.
  app.DragScreen(Screen({0, 3.0f, 0}), Screen({1.5f, 3.0f, 0}), 2);
  for (int k = 0; k < n; ++k) EXPECT_TRUE(m.Finished(k));
  if (g.linesStayGreen) {
    EXPECT_FALSE(Collapsed(m, 0));
  }
  EXPECT_EQ(app.timesPlayed("wrong"), wrong + 2);
  app.Step(0.1);
  EXPECT_TRUE(app.DrawFrame());
  // Once the question starts to move, one single-line game rests its line, the other keeps it.
  app.Step(0.1);
  if (n == 1) {
    EXPECT_EQ(Collapsed(m, 0), !g.linesStayGreen);
  }

  play.WaitForAnswers();
  EXPECT_EQ(m.currentActivity, 1);
  auto* dot = m.indexCounter[0]->Get<engine::SpriteRenderer>();
  auto* next = m.indexCounter[1]->Get<engine::SpriteRenderer>();
  EXPECT_NE(dot->color.r, next->color.r);  // the first dot is marked, the second not yet
  for (int k = 0; k < n; ++k) EXPECT_TRUE(Collapsed(m, k));
  while (m.currentActivity < m.ActivityCount() - 1) play.PlayActivity();
  const long victories = app.timesPlayed("victory");
  play.PlayActivity();
  ExpectBackOnTheMap(g.scene, victories);
}

INSTANTIATE_TEST_SUITE_P(Games, AnimalLines, ::testing::ValuesIn(kGames),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace lumora
